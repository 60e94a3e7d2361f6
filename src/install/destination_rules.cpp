/*
 * Rules that propose and tidy the target folder, keyed by page number and catalogue item. Folder
 * names are cut out of stored paths by fixed character positions, so they depend on the length of
 * the prefix and do not check its text. The functions share no state and can be called in any
 * order.
 */
#include "install/destination_rules.h"

#include "browser/pages.h"

namespace zarvo {
namespace {

constexpr size_t kMaxFolderName = 50;

// The text from its position-th character on (counting from 1), at most kMaxFolderName long.
std::wstring FromCharacter(const std::wstring& text, size_t position) {
  // The test keeps substr from throwing on a path shorter than its expected prefix; such a path
  // gives an empty name.
  return text.size() < position ? std::wstring() : text.substr(position - 1, kMaxFolderName);
}

}  // namespace

std::wstring DefaultFolderName(uint8_t page, const CatalogueItem* item) {
  // Answered before the null test, because this page needs no item.
  if (page == kExtraPage) return L"RUVIDOR";
  if (item == nullptr) return {};
  switch (page) {
    case kDemosPage: return FromCharacter(item->InstallDir, 10);                                    // after "D:\DEMOS\"
    case kReadersPage: return item->InstallType == 11 ? L"" : FromCharacter(item->InstallDir, 12);  // "D:\Readers\"
    case kFullsPage: return FromCharacter(item->InstallDir, 4);                                     // after "D:\"
    default: return {};
  }
}

int DestinationCaptionText(uint8_t page) {
  switch (page) {
    case kDemosPage: return 16;
    case kUpdatesPage: return 29;
    case kReadersPage:
    case kFullsPage:
    case kExtraPage: return 32;
    default: return 0;
  }
}

int DestinationQuestionText(uint8_t page) {
  switch (page) {
    case kDemosPage: return 14;
    case kUpdatesPage: return 30;
    case kReadersPage:
    case kFullsPage:
    case kExtraPage: return 31;
    default: return 0;
  }
}

std::optional<PrescribedFolder> FindPrescribedFolder(uint8_t page, const CatalogueItem* item) {
  if (item == nullptr || (page != kDemosPage && page != kReadersPage) || item->InstallType != 3) return std::nullopt;
  const std::wstring& forced = item->TypeParam;
  // The first three characters are a drive prefix and are dropped: "C:\RALLY" gives "RALLY". A "?"
  // in place of the drive letter sets the second member.
  return PrescribedFolder{forced.size() > 3 ? forced.substr(3) : L"", !forced.empty() && forced[0] == L'?'};
}

std::wstring JoinProposal(const std::wstring& directory, const std::wstring& name) {
  // A drive root such as "C:\" already ends in a backslash; adding another would double it.
  const bool root = directory.size() == 3 && directory.back() == L'\\';
  return root ? directory + name : directory + L"\\" + name;
}

std::wstring ConfirmedFolder(const std::wstring& text) {
  return !text.empty() && text.back() == L'\\' ? text.substr(0, text.size() - 1) : text;
}

}  // namespace zarvo
