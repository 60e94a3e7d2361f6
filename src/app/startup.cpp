// Creation and destruction of the main window: probing, settings, the autorun policy, the CD.
#include <windows.h>

#include "app/menu_font.h"
#include "browser/zarvo_f.h"
#include "catalogue/catalogue_loading.h"
#include "core/display_scale.h"
#include "core/start_rules.h"
#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/start_timing.h"

namespace zarvo {

TForm1::TForm1(ui::Application& application, Environment env, Prompts& prompts)
    : ui::Form(application), Env(std::move(env)), Ask(prompts) {
  MarkStartStep("window object: start");
  // Made while the controls are laid out, the settings read and the CD found.
  StartLoadingArtwork();
  // Fonts asked for before the face is registered would never use it.
  LoadFont();
  MarkStartStep("menu font registered");
  CreateLayout();
  MarkStartStep("controls created");
  // The system's Close (Alt+F4, the task bar) ends the program as the Exit label does; hiding the
  // window alone would leave the menu running where nobody can reach it.
  OnClose = [this] { ExitLabelClick(); };
}

TForm1::~TForm1() = default;

bool TForm1::FormCreate() {
  SetColor(RGB(0, 0, 0));
  UninstallRunning = false;
  SelectedItem = 1;
  ListTop = 1;
  DemoCount = 0;
  ExtraCount = 0;
  MenuCount = 0;
  App().OnActivate = [this] { AppActivate(); };
  App().OnDeactivate = [this] { AppDeactivate(); };
  QueryCancelAutoPlayMsg = RegisterWindowMessageW(L"QueryCancelAutoPlay");
  ConnectSystemEvents();

  const HDC screen = GetDC(nullptr);
  ColorBits = static_cast<uint8_t>(GetDeviceCaps(screen, BITSPIXEL));
  ScreenWidth = GetDeviceCaps(screen, HORZRES);
  ScreenHeight = GetDeviceCaps(screen, VERTRES);
  ReleaseDC(nullptr, screen);
  ClientWidth = 640;
  ClientHeight = ScreenWidth == 640 ? 485 : 480;
  Maximized = ScreenWidth == 640;
  SetClientSize(ClientWidth, ClientHeight);
  CenterOnScreen();
  MarkStartStep("window sized");

  DetailBusy = true;
  SystemDir = Env.SystemDir;
  WindowsDir = Env.WindowsDir;
  TempDir = Env.TempDir;
  ProgramsFolder = Env.ProgramsFolder;
  DesktopFolder = Env.DesktopFolder;
  ProgramFilesDir = Env.ProgramFilesDir;
  ThemesDir = Env.ThemesDir;
  WindowsName = Env.WindowsName;

  SettingsFile.emplace(Env.SettingsPath);
  // Said once: every later write of the run would fail the same way.
  SettingsFile->SetWriteFailure([this, told = false](const std::wstring& path) mutable {
    if (told) return;
    told = true;
    Ask.Error(L"The settings file \"" + path +
              L"\" cannot be written. Changed settings and install records last only until the menu ends.");
  });
  // One read of [Main] answers the start's settings: every profile call opens the file anew. A
  // "Language" that holds 1 already needs no write.
  const IniSectionValues settings(SettingsFile->ReadSectionValues(L"Main"));
  if (settings.Find(L"Language") != L"1") SettingsFile->WriteInteger(L"Main", L"Language", 1);
  DisplayLanguage = settings.ReadInteger(L"Language3", 10);
  FullScreen = settings.ReadBool(L"FullScreen", false);
  Draggable = settings.ReadBool(L"Draggable", true);
  ScaleSetting = settings.ReadInteger(L"Scale", kAutomaticScale);
  ApplyDisplayScale();
  if (settings.ReadInteger(L"DontApplyFix0798", 0) == 0) AdjustAutorunPolicy();
  MarkStartStep("settings read, autorun policy");

  HasDirectDraw = Env.HasDirectDraw;

  const auto drive = LocateCdDrive(Env.ProgramPath, FileExists);
  if (!drive) {
    Ask.Error(L"There is no ZARVO CD in any drive...");
    return false;
  }
  CdDrive = *drive;
  CdMenuDir = CdDrive + L"\\ZARVO\\";
  SetCurrentDirectoryW((CdDrive + L"\\").c_str());
  // The catalogue is read while the artwork loads and the window goes on the screen; no more of it
  // than its tables can take, whatever the file holds.
  CatalogueReadAhead.emplace(CdMenuDir + L"zarvo95.ini", MostSectionsLoaded());
  MarkStartStep("CD located");

  // The menu font was registered when the window was made, before its labels asked for fonts.
  LoadBitmaps();
  MarkStartStep("artwork loaded");
  LongTextLines.clear();
  CheatGames.clear();
  // Maximising shows the window: only once the program goes on, never behind "no CD".
  if (Maximized) Maximize();
  return true;
}

// A DWORD "NoDriveTypeAutoRun" becomes the same number as four bytes of binary data; binary
// values, missing values and any other form are left as they are.
void TForm1::AdjustAutorunPolicy() {
  const RegKey policies = RegKey::Create(
      HKEY_CURRENT_USER, L"\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer");
  const auto value = policies.ReadValue(L"NoDriveTypeAutoRun");
  if (!value || value->type != REG_DWORD || value->data.size() != 4) return;
  policies.WriteBinary(L"NoDriveTypeAutoRun", value->data);
}

void TForm1::FormDestroy() {
  if (SettingsFile) SettingsFile->WriteBool(L"Main", L"FullScreen", FullScreen);
  RemoveFontResourceW((CdMenuDir + L"RGB\\FIGHT01.BMP").c_str());
  ReleaseMenuFont();
  App().Minimize();
}

void TForm1::ExitLabelClick() { App().Terminate(); }

// The menu face travels inside the program and is registered for this process only, before any
// label creates a font with its name.
void TForm1::LoadFont() { RegisterMenuFont(GetModuleHandleW(nullptr)); }

bool TForm1::DirExists(const std::wstring& path) const { return FolderExists(path); }

std::wstring TForm1::GetParentDir(const std::wstring& path) const { return ParentDir(path); }

}  // namespace zarvo
