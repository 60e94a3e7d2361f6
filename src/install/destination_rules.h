#pragma once
// What the destination dialog proposes and asks, by the page the install comes from: pure
// decisions on texts, apart from the dialog's widgets.
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/records.h"

namespace zarvo {

// The folder name proposed below the chosen directory: the item's folder on the CD without the
// drive and section folder, at most 50 characters; "RUVIDOR" on the Extra page; empty elsewhere.
std::wstring DefaultFolderName(uint8_t page, const CatalogueItem* item);

// Text numbers of the dialog's caption and of its confirmation question; 0 where a page has none
// (a question that is never asked counts as No).
int DestinationCaptionText(uint8_t page);
int DestinationQuestionText(uint8_t page);

// A folder that the catalogue prescribes (install type 3 on the Demos or Readers page).
struct PrescribedFolder {
  std::wstring name;  // the path without its first three characters ("C:\" or "?:\")
  bool driveChoice;   // "?:\...": the user may pick the drive
};
std::optional<PrescribedFolder> FindPrescribedFolder(uint8_t page, const CatalogueItem* item);

// The directory joined with the folder name: directly after a drive root ("C:\"), else with "\".
std::wstring JoinProposal(const std::wstring& directory, const std::wstring& name);

// The confirmed text without one trailing backslash: "C:\GAMES\" -> "C:\GAMES", "C:\" -> "C:".
std::wstring ConfirmedFolder(const std::wstring& text);

}  // namespace zarvo
