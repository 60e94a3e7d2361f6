#pragma once
// Loading every section of the catalogue into the main window's tables.
#include <cstdint>
#include <functional>
#include <string>

#include "catalogue/catalogue_reader.h"
#include "catalogue/records.h"
#include "platform/ansi_ini_file.h"

namespace zarvo {

// Installed-state detection of one item, run on readers' works and full versions as soon as each
// is read. An empty function runs no detection.
using DetectInstalled = std::function<void(CatalogueItem&)>;

// The counts of [Main] fitted to the tables: a count above its table's size reads only the items
// that fit, a negative count reads none.
CatalogueCounts FitCountsToTables(const CatalogueCounts& counts);

// The most sections LoadCatalogueTables reads: [Main], [Updates] and one for each entry of the
// other tables.
size_t MostSectionsLoaded();

// Reads the sections in the order updates, shareware, drivers, hot shots, themes, extras,
// trailers, readers' works, demos, full versions. Returns the counts of the items now in the
// tables: fitted to the tables, and without the Czech drivers that an edition other than the
// Czech one drops.
CatalogueCounts LoadCatalogueTables(const AnsiIniFile& file, const MainSection& main,
                                    const std::wstring& cdDrive, CatalogueTables& tables,
                                    const DetectInstalled& checkDemo);

// The number of the "Demo" section that entry (from 1) of a demo table of count entries was read
// from: the same on a single disc and on the first one, rotated on the second disc.
int32_t DemoSectionOfEntry(const AnsiIniFile& file, int32_t count, uint8_t discNumber, int32_t entry);

}  // namespace zarvo
