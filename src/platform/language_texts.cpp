#include "platform/language_texts.h"

#include <array>

namespace zarvo {

namespace {

// Indexed by display language. The Turkish exit caption is what the bytes C7 FD 6B FD FE read
// as in code page 1254; language 6 has a character set but no texts, slogan or caption of its own.
constexpr std::array<LanguageFacts, 7> kLanguages{{
    {0, DEFAULT_CHARSET, L"SLOGAN_E", L"Exit"},       // English
    {100, EASTEUROPE_CHARSET, L"SLOGAN_C", L"Exit"},  // Czech
    {200, TURKISH_CHARSET, L"SLOGAN_T", L"Çıkış"},    // Turkish
    {300, EASTEUROPE_CHARSET, L"SLOGAN_R", L"Exit"},  // Romanian
    {400, EASTEUROPE_CHARSET, L"SLOGAN_S", L"Exit"},  // Slovak
    {500, DEFAULT_CHARSET, L"SLOGAN_E", L"Exit"},     // German
    {600, GB2312_CHARSET, nullptr, nullptr},          // without texts
}};

}  // namespace

const LanguageFacts* FindLanguageFacts(int displayLanguage) {
  if (displayLanguage < 0 || displayLanguage >= static_cast<int>(kLanguages.size())) {
    return nullptr;
  }
  return &kLanguages[static_cast<size_t>(displayLanguage)];
}

std::wstring LoadLanguageText(HINSTANCE module, int displayLanguage, int id) {
  if (displayLanguage == kLanguageNotChosen) {
    id -= 900;
  }
  // String identifiers are 16-bit; anything else would be truncated into some other text.
  if (id < 0 || id > 0xFFFF) {
    return {};
  }
  // With a zero buffer length LoadStringW hands out the resource text itself (not
  // null-terminated), so a text of any length comes back whole.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) {
    return {};
  }
  return std::wstring(text, static_cast<size_t>(length));
}


}  // namespace zarvo
