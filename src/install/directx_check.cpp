// The DirectX of the CD is recommended once per issue when the computer's is older or missing.
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/version_text.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace zarvo {

bool TForm1::IsOldDirectX() const {
  const std::wstring installed = ReadRegistryString(HKEY_LOCAL_MACHINE, L"\\Software\\Microsoft\\DirectX", L"Version");
  const std::wstring required = CatalogueFile ? CatalogueFile->ReadString(L"Main", L"DXVersion", L"") : L"";
  return IsOlderVersion(ParseVersion(installed), ParseVersion(required));
}

void TForm1::RecommendDirectX() {
  // The issues of January to September 1999 never recommend it. A key that holds 1 already is not
  // written again: one read of the section spares nine profile calls at every start.
  const IniSectionValues settings(SettingsFile->ReadSectionValues(L"Main"));
  for (int month = 1; month <= 9; ++month) {
    const std::wstring key = L"DXCheck0" + std::to_wstring(month) + L"99";
    if (settings.Find(key) != L"1") SettingsFile->WriteInteger(L"Main", key, 1);
  }
  if (SettingsFile->ReadInteger(L"Main", L"DXCheck" + CdId, 0) != 0) return;
  const bool due = IsOldDirectX() || !FileExists(SystemDir + L"DPLAYX.DLL") || !FileExists(SystemDir + L"DDRAW.DLL") ||
                   WindowsName == L"Windows NT";
  if (!due) return;
  OpenMenuEntriesOfPage(kDriversPage);
  Ask.Inform(LanguageText(19));
  SettingsFile->WriteInteger(L"Main", L"DXCheck" + CdId, 1);
}

}  // namespace zarvo
