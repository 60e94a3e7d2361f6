#pragma once
// The user-interface texts of the string table and what a display language means to the main
// window: where its texts start, which font character set shows them, its slogan and exit caption.
#include <windows.h>

#include <string>

#include "core/text_helpers.h"

namespace zarvo {

// The display language before the user has chosen one; it reads the Czech texts.
inline constexpr int kLanguageNotChosen = 10;

struct LanguageFacts {
  int stringBase;                 // text n of the language has the identifier stringBase + n
  BYTE charset;                   // font character set of the translated captions
  const wchar_t* sloganResource;  // "WMF" resource of the slogan; nullptr keeps the current one
  const wchar_t* exitCaption;     // nullptr keeps the current caption
};

// Facts of languages 0 to 6; nullptr for any other number, which changes none of them.
const LanguageFacts* FindLanguageFacts(int displayLanguage);

// Text `id` of the module's string table (callers pass language * 100 + n); the language not yet
// chosen reads id - 900, the Czech text. A missing identifier gives an empty text.
std::wstring LoadLanguageText(HINSTANCE module, int displayLanguage, int id);


}  // namespace zarvo
