#pragma once
// What the issue's identity shows: the titles derived from [Main] CD and CDLabel, and the text that
// sends the user to the other disc of a two-disc issue.
#include <cstdint>
#include <optional>
#include <string>

namespace zarvo {

struct IssueTitles {
  std::wstring ApplicationTitle;  // on the task bar
  std::wstring WindowCaption;
  // Caption of the issue-number label at the top right; nothing leaves it as it is.
  std::optional<std::wstring> NumberLabel;
};

// cdId "0700" gives "Zarvo CD 7-2000" and "7-00", "1100" gives "Zarvo CD 11-2000" and "11-00"; a
// label "SPECIAL" gives "ZARVO SPECIAL" and "2-98". Debug mode marks the task-bar title only.
// Without either (an empty cdId) the start-up title "Zarvo CD" stays and the number label keeps
// its caption; a cdId shorter than four characters takes its missing characters as empty.
IssueTitles MakeIssueTitles(const std::wstring& cdId, const std::wstring& cdLabel, bool debugMode);

// Caption of the technical-info label for an item on the other disc. englishText and languageText
// are text 64 of the English table and of the display language ("... %1 ..."); cdValue is the
// item's CD value. Nothing means the caption stays as it is.
std::optional<std::wstring> WhatCdCaption(int32_t displayLanguage, uint8_t discNumber, int32_t cdValue,
                                          const std::wstring& englishText, const std::wstring& languageText);

}  // namespace zarvo
