/*
 * Turns the sections of the catalogue into records. ReadMainSection has to come first: it finds
 * the edition and switches the file's code page, on which the decoding of later text depends. The
 * other Read functions build a Section, which fetches its values once, and pick them out by key;
 * the helpers above them hold what several kinds share. ReadUpdate instead takes a section its
 * caller has already read. A missing key is no error: it leaves an empty text or the default
 * number given at the call.
 */
#include "catalogue/catalogue_reader.h"

#include <windows.h>

#include <optional>

#include "core/catalogue_values.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "platform/text_case.h"

namespace zarvo {
namespace {

constexpr int32_t kCzechEdition = 1;

// One section of the catalogue, read whole when its record is read, with the readings its keys
// need.
class Section {
 public:
  // Keeps a reference to the file for decoding, so the file must outlive the Section.
  Section(const AnsiIniFile& file, const std::wstring& name) : file_(file), values_(file.ReadSection(name)) {}
  // The number is appended without padding: "Demo" and 3 give "Demo3".
  Section(const AnsiIniFile& file, const wchar_t* prefix, int32_t n) : Section(file, prefix + std::to_wstring(n)) {}

  // Decoded when asked, so that the values read after [Main] switched the code page use the new one.
  std::wstring Text(const std::wstring& key, const std::wstring& fallback = L"") const {
    // The section is searched with encoded keys and gives encoded values. The fallback stands in
    // only when nothing is found, not when a value decodes to an empty text.
    const auto value = values_.Find(EncodeCodePage(key, CP_ACP));
    return value ? file_.Decode(*value) : fallback;
  }
  // A name or description shown in captions, where a lone "&" would underline the next letter.
  std::wstring Caption(const std::wstring& key) const { return DoubleAmpersands(Text(key)); }
  int32_t Integer(const std::wstring& key, int32_t fallback = 0) const {
    // A missing key arrives here as an empty text; whatever ParseIntegerText can't read becomes
    // the fallback.
    return ParseIntegerText(Text(key)).value_or(fallback);
  }
  uint8_t Byte(const std::wstring& key, int32_t fallback = 0) const {
    // Keeps the low eight bits without a range check: 257 becomes 1 and -1 becomes 255.
    return static_cast<uint8_t>(Integer(key, fallback));
  }

  // The English text, the edition's text, and the Slovak one, which only the Czech edition reads.
  template <typename Record>
  void Descriptions(int32_t edition, Record& record) const {
    record.Describe0 = Caption(L"Describe0");
    // The edition's number is part of the key: edition 2 reads "Describe2", and edition 0 reads
    // "Describe0" a second time.
    record.DescribeLocal = Caption(L"Describe" + std::to_wstring(edition));
  }
  std::wstring SlovakDescription(int32_t edition) const {
    // Edition 4 gets nothing here, as Descriptions has already put the same key into
    // DescribeLocal.
    return edition == kCzechEdition ? Caption(L"Describe4") : std::wstring();
  }

 private:
  const AnsiIniFile& file_;
  // Values stay undecoded, which lets a Section made before a change of code page give correct
  // text after it.
  AnsiIniSection values_;
};

// The kind matters because the same InstallType needs different keys in different kinds of
// section.
enum class InstallableKind { Demo, Full, Reader };

struct TypeParamKey {
  const wchar_t* key;
  const wchar_t* fallback;
};

// InstallType names the key first; DirDetect, where it needs a value of its own, takes its place.
std::optional<TypeParamKey> ChooseTypeParamKey(InstallableKind kind, int32_t installType, int32_t dirDetect) {
  // DirDetect is tested first and wins: with DirDetect 3 and InstallType 3 the key is "ShortCut",
  // and "ForcedDir" is not read.
  switch (dirDetect) {
    case 3: return TypeParamKey{L"ShortCut", L""};
    case 6:
    case 10: return TypeParamKey{L"IniFile", L""};
    case 7: return TypeParamKey{L"DesktopShortCut", L""};
    case 8: return TypeParamKey{L"SearchFile", L""};
    default: break;
  }
  switch (installType) {
    case 0:
    case 4:
    case 10:
      if (kind != InstallableKind::Reader) return TypeParamKey{L"TestName", L""};
      break;
    case 1:
      if (kind == InstallableKind::Demo) return TypeParamKey{L"AfterInstall", L""};
      break;
    case 2:
      // A missing number gives the text "0" instead of an empty one, so TypeParam still holds a
      // number.
      if (kind == InstallableKind::Demo) return TypeParamKey{L"UnpackedSize", L"0"};
      if (kind == InstallableKind::Full) return TypeParamKey{L"FilesInArchive", L"0"};
      break;
    case 3: return TypeParamKey{L"ForcedDir", L""};
    default: break;
  }
  // No key applies, for example for a reader's work with InstallType 0; TypeParam then stays
  // empty.
  return std::nullopt;
}

// The keys that installing, detecting and uninstalling need, alike for demos, full versions and
// readers' works; the caller sets InstallDir with its section's prefix.
void ReadInstallKeys(const Section& section, InstallableKind kind, CatalogueItem& item) {
  item.InstallName = section.Text(L"InstallName");
  item.SetupName = section.Text(L"SetupName");
  item.GameName = section.Text(L"Gamename");
  item.ReadmeName = section.Text(L"Readmename");
  item.InstallType = section.Integer(L"InstallType");
  item.DirDetect = section.Integer(L"DirDetect");
  item.RegUninstall = section.Text(L"RegUninstall");
  item.Uninstall = section.Text(L"Uninstall");
  // Needs InstallType and DirDetect, so both must be read above. A missing InstallType counts as
  // 0, which makes a demo or full version read "TestName".
  if (const auto chosen = ChooseTypeParamKey(kind, item.InstallType, item.DirDetect)) {
    item.TypeParam = section.Text(chosen->key, chosen->fallback);
  }
}

// What demos and full versions share beyond the install keys.
CatalogueItem ReadGame(const Section& section, InstallableKind kind, int32_t edition) {
  CatalogueItem item;
  item.ShortName = section.Caption(L"Name");
  // Copied after the ampersands were doubled, so "A & B" is "A && B" in both fields.
  item.Name = item.ShortName;
  item.FullName = section.Caption(L"FullName");
  item.Firm = section.Caption(L"Firm");
  section.Descriptions(edition, item);
  item.Describe4 = section.SlovakDescription(edition);
  item.TechInfo = section.Caption(L"Techinfo");
  item.Picture = section.Text(L"Picture");
  ReadInstallKeys(section, kind, item);
  item.Flags = section.Integer(L"Flags");
  // An item that names no disc belongs to disc 1.
  item.CD = section.Byte(L"CD", 1);
  item.UnInstallName = section.Text(L"UnInstallName");
  return item;
}

}  // namespace

int32_t EditionFromVersion(int32_t version) {
  // 7 and -1 both give 1. The range matters beyond the code page, since the edition also builds
  // the "Describe" key.
  return version >= 0 && version <= 6 ? version : kCzechEdition;
}

unsigned CatalogueCodePage(int32_t edition) {
  switch (edition) {
    case 1:
    case 3:
    case 4: return CodePageForCharset(EASTEUROPE_CHARSET);
    case 2: return CodePageForCharset(TURKISH_CHARSET);
    case 6: return CodePageForCharset(GB2312_CHARSET);
    // Editions 0 and 5 come here. The default character set follows the system's locale in
    // Windows, so their text depends on the machine.
    default: return CodePageForCharset(DEFAULT_CHARSET);
  }
}

MainSection ReadMainSection(AnsiIniFile& file) {
  const Section section(file, L"Main");
  MainSection main;
  // Read before the code page is switched, which works because a number needs only plain ASCII
  // characters. A missing Version also gives edition 1.
  main.Edition = EditionFromVersion(section.Integer(L"Version", 1));
  // Must stay above the text readings below: section decodes at each call, so they already use the
  // new code page.
  file.SetCodePage(CatalogueCodePage(main.Edition));
  CatalogueCounts& counts = main.Counts;
  // The counts are taken as written and may be negative or larger than the tables; they must pass
  // through FitCountsToTables before they serve as item numbers.
  counts.DemoCount = section.Integer(L"Demos");
  counts.FullCount = section.Integer(L"Fulls");
  counts.ReaderCount = section.Integer(L"Readers");
  counts.ShareCount = section.Integer(L"Shareware");
  counts.DriverCount = section.Integer(L"Drivers");
  counts.ExtraCount = section.Integer(L"Extra");
  counts.ThemeCount = section.Integer(L"Themes");
  counts.ShotCount = section.Integer(L"Shots");
  counts.MovieCount = section.Integer(L"Movies");
  counts.UpdateCount = section.Integer(L"Updates");
  main.CdId = section.Text(L"CD");
  main.CdLabel = section.Text(L"CDLabel");
  // Without the key the number is 0, which is neither the first disc nor the second.
  main.DiscNumber = section.Byte(L"CDDisk");
  main.DiscCount = section.Byte(L"NumberOfCDs", 1);
  main.DebugMode = section.Integer(L"Debug") != 0;
  main.DXVersion = section.Text(L"DXVersion");
  main.Tulok = section.Integer(L"Tulok");
  main.Dorvik = section.Integer(L"Dorvik");
  return main;
}

CatalogueItem ReadDemo(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition) {
  const Section section(file, L"Demo", n);
  CatalogueItem item = ReadGame(section, InstallableKind::Demo, edition);
  // "E:" and "RIVA" give "E:\DEMOS\RIVA". Without the key the path is still "E:\DEMOS\", so an
  // empty InstallDir can't be used to recognise a missing one.
  item.InstallDir = cdDrive + L"\\DEMOS\\" + section.Text(L"InstallDir");
  item.Date = section.Text(L"Date");
  item.RegKey = section.Text(L"RegKey");
  item.RegName = section.Text(L"RegName");
  return item;
}

CatalogueItem ReadFull(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition) {
  const Section section(file, L"Full", n);
  CatalogueItem item = ReadGame(section, InstallableKind::Full, edition);
  // Full versions have no common folder; the value counts from the root of the CD.
  item.InstallDir = cdDrive + L"\\" + section.Text(L"InstallDir");
  return item;
}

// Reads no CD key, so CD stays 0, and no English text, so Describe0 stays empty.
CatalogueItem ReadReader(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive) {
  const Section section(file, L"Reader", n);
  CatalogueItem item;
  item.Name = section.Caption(L"Name");
  item.Firm = DoubleAmpersands(UpperCaseText(section.Text(L"Firm")));
  // Readers' works carry a Czech text and a Slovak one, whatever the edition.
  item.DescribeLocal = section.Caption(L"Describe1");
  item.Describe4 = section.Caption(L"Describe4");
  item.InstallDir = cdDrive + L"\\Readers\\" + section.Text(L"InstallDir");
  // Leaves InstallDir alone, so the path set above survives.
  ReadInstallKeys(section, InstallableKind::Reader, item);
  return item;
}

CatalogueItem ReadShare(const AnsiIniFile& file, int32_t n, int32_t edition) {
  const Section section(file, L"Share", n);
  CatalogueItem item;
  item.Name = section.Caption(L"Name");
  section.Descriptions(edition, item);
  item.Describe4 = section.SlovakDescription(edition);
  // Kept relative: the install and launch code places it below the CD's Shareware folder.
  item.InstallDir = section.Text(L"InstallDir");
  item.InstallName = section.Text(L"InstallName");
  item.GameName = section.Text(L"GameName");
  item.ReadmeName = section.Text(L"ReadmeName");
  return item;
}

CatalogueItem ReadDriver(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition) {
  const Section section(file, L"Driver", n);
  CatalogueItem item;
  // Kept as written: the drivers of the Czech edition are recognised by "CZ" in this name.
  item.Name = section.Text(L"Name");
  section.Descriptions(edition, item);
  item.Describe4 = section.SlovakDescription(edition);
  // Like Name, taken without doubling, so a "&" stays single in the record.
  item.TechInfo = section.Text(L"TechInfo");
  item.InstallDir = cdDrive + L"\\Drivers\\" + section.Text(L"InstallDir");
  item.InstallName = section.Text(L"InstallName");
  item.ReadmeName = section.Text(L"ReadmeName");
  item.InstallType = section.Integer(L"InstallType");
  item.CD = section.Byte(L"CD", 1);
  return item;
}

CatalogueItem ReadExtra(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition) {
  const Section section(file, L"Extra", n);
  CatalogueItem item;
  item.Name = section.Caption(L"Name");
  item.FullName = section.Caption(L"FullName");
  item.Firm = section.Caption(L"Firm");
  section.Descriptions(edition, item);
  item.Describe4 = section.SlovakDescription(edition);
  item.TechInfo = section.Caption(L"TechInfo");
  item.Picture = section.Text(L"Picture");
  item.InstallDir = cdDrive + L"\\" + section.Text(L"InstallDir");
  item.InstallName = section.Text(L"InstallName");
  // The other kinds keep GameName as written; a comparison with this one has to expect capitals.
  item.GameName = UpperCaseText(section.Text(L"GameName"));
  item.ReadmeName = section.Text(L"ReadmeName");
  // Here a missing type means kSetupProgram (5), while the other kinds fall back to 0,
  // kRunsFromCd.
  item.InstallType = section.Integer(L"InstallType", 5);
  item.CD = section.Byte(L"CD", 1);
  return item;
}

ThemeItem ReadTheme(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition) {
  const Section section(file, L"Theme", n);
  ThemeItem item;
  section.Descriptions(edition, item);
  item.Describe4 = section.SlovakDescription(edition);
  item.Name = section.Caption(L"Name");
  item.InstallDir = cdDrive + L"\\Themes\\" + section.Text(L"InstallDir");
  item.InstallName = section.Text(L"InstallName");
  item.ReadmeName = section.Text(L"ReadmeName");
  item.Picture = section.Text(L"Picture");
  return item;
}

// Takes no drive, because the record has no folder; Picture is stored as written.
ShotItem ReadShot(const AnsiIniFile& file, int32_t n, int32_t edition) {
  const Section section(file, L"Shot", n);
  ShotItem item;
  item.FullName = section.Caption(L"FullName");
  item.Name = section.Caption(L"Name");
  item.Firm = section.Text(L"Firm");
  item.Date = section.Text(L"Date");
  section.Descriptions(edition, item);
  item.Describe4 = section.SlovakDescription(edition);
  item.Picture = section.Text(L"Picture");
  return item;
}

MovieItem ReadMovie(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition) {
  const Section section(file, L"Movie", n);
  MovieItem item;
  item.Name = section.Caption(L"Name");
  item.Firm = section.Text(L"Firm");
  // The Slovak text is not read for movies, and MovieItem has no field for it.
  section.Descriptions(edition, item);
  // The value starts with its own backslash ("\MOVIES\TRAILER1").
  item.InstallDir = cdDrive + section.Text(L"InstallDir");
  item.InstallName = section.Text(L"InstallName");
  // The field is one byte wide here, unlike CatalogueItem's, so 256 would become 0.
  item.InstallType = section.Byte(L"InstallType");
  item.Picture = section.Text(L"Picture");
  return item;
}

UpdateItem ReadUpdate(const AnsiIniFile& file, const AnsiIniSection& updates, int32_t n) {
  // The key is built as a narrow string because Find takes encoded keys; its ASCII characters need
  // no conversion.
  const auto value = updates.Find("Update" + std::to_string(n));
  // A missing line is parsed as an empty text and still yields a record, so the later updates keep
  // their numbers.
  UpdateLine line = ParseUpdateLine(value ? file.Decode(*value) : std::wstring());
  UpdateItem item;
  item.Name = DoubleAmpersands(line.Name);
  item.VersionText = std::move(line.VersionText);
  item.FileName = std::move(line.FileName);
  item.ReadmeName = std::move(line.ReadmeName);
  item.InstallMethod = line.InstallMethod;
  return item;
}

}  // namespace zarvo
