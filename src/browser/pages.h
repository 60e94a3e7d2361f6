#pragma once
// The pages of the window, by the numbers that menu entries and CurrentPage hold.
#include <cstdint>

namespace zarvo {

enum Page : uint8_t {
  kDemosPage = 1,
  kSharewarePage = 2,
  kUpdatesPage = 3,
  kTrailersPage = 4,
  kDorvikPage = 5,
  kReadersPage = 6,
  kHotshotsPage = 7,
  kCreditsPage = 8,
  kInstalledPage = 9,
  kFullsPage = 11,
  kDriversPage = 12,
  kThemesPage = 13,
  kCheatsPage = 14,
  kCheatListPage = 15,
  kCheatsProgramPage = 16,
  kExtraPage = 19,
};

}  // namespace zarvo
