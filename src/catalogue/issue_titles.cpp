#include "catalogue/issue_titles.h"

#include "core/text_helpers.h"

namespace zarvo {
namespace {

// Characters first..first+count-1 (counting from 1) of the text, as many of them as it has.
std::wstring Characters(const std::wstring& text, size_t first, size_t count) {
  return first <= text.size() ? text.substr(first - 1, count) : std::wstring();
}

}  // namespace

IssueTitles MakeIssueTitles(const std::wstring& cdId, const std::wstring& cdLabel, bool debugMode) {
  IssueTitles titles;
  std::wstring title;
  if (!cdLabel.empty()) {
    title = L"ZARVO " + cdLabel;
    titles.NumberLabel = L"2-98";
  } else if (cdId.empty()) {
    title = L"Zarvo CD";
  } else {
    // A month below ten is written with a leading zero in the identifier and without one here.
    const std::wstring month = cdId[0] == L'0' ? Characters(cdId, 2, 1) : Characters(cdId, 1, 2);
    const std::wstring year = Characters(cdId, 3, 2);
    title = L"Zarvo CD " + month + L"-20" + year;
    titles.NumberLabel = month + L"-" + year;
  }
  titles.WindowCaption = title;
  titles.ApplicationTitle = debugMode ? title + L" - DEBUG MODE" : title;
  return titles;
}

std::optional<std::wstring> WhatCdCaption(int32_t displayLanguage, uint8_t discNumber, int32_t cdValue,
                                          const std::wstring& englishText, const std::wstring& languageText) {
  switch (displayLanguage) {
    case 0:
    case 2:
    case 3:
      // These languages name the other disc by the disc in the drive.
      if (discNumber == 1) return ReplaceFirstPercentOne(englishText, L"2");
      if (discNumber == 2) return ReplaceFirstPercentOne(englishText, L"1");
      return std::nullopt;
    case 1:
    case 4:
      // Czech and Slovak name the disc that holds the item, as an ordinal word.
      if (cdValue == 1 || cdValue == 11) return ReplaceFirstPercentOne(languageText, L"PRVNÍM");
      if (cdValue == 2 || cdValue == 12) return ReplaceFirstPercentOne(languageText, L"DRUHÉM");
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace zarvo
