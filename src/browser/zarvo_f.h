#pragma once
// The main window: owns all state of the menu for the whole run. Each member function is defined
// in the folder of the subsystem it belongs to.
#include <windows.h>
// <windows.h> maps these names to A/W variants; the window uses them as its own method names.
#undef LoadString

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/environment.h"
#include "browser/control_row.h"
#include "browser/detail_rules.h"
#include "browser/key_rules.h"
#include "catalogue/records.h"
#include "platform/ansi_ini_file.h"
#include "platform/direct_draw.h"
#include "platform/ini_file.h"
#include "platform/prompts.h"
#include "platform/sections_read_ahead.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/paint_box.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace zarvo {

class InstallRecords;
struct SmallPicturePlan;

// Where the slogan of the display language is shown: the strip between the frame lines at the top,
// right of the disc marks.
inline constexpr RECT kSloganRect{340, 35, 560, 55};

class TForm2;
class TForm3;
class TUnpackForm;

class TForm1 : public ui::Form, public CatalogueTables {
 public:
  // env: the machine as the program found it, or a test's own folders.
  TForm1(ui::Application& application, Environment env, Prompts& prompts);
  ~TForm1() override;

  // Start-up; false when the program must end at once (no CD found: the user was told).
  bool FormCreate();
  void FormShow();
  void FormDestroy();
  void LoadFont();
  // The window's artwork is made on a thread of its own from when the window object is made; it is
  // put in place where the start loads it (LoadBitmaps), or made there when nothing started it.
  void StartLoadingArtwork();
  void LoadBitmaps();
  // A picture of the program's resources, in the form for the screen's colour depth.
  void LoadArtwork(ui::Image& image, const wchar_t* name) const;
  // The background of the long texts, loaded when first asked for: the first page shows none.
  const ui::Surface* LongTextBackground();
  void AppActivate();
  void AppDeactivate();
  void ExitLabelClick();

  // Catalogue loading and the start-up messages.
  void DisplayStartupMessages();
  // DirectX check.
  bool IsOldDirectX() const;
  void RecommendDirectX();
  // Long texts. LoadLongText is false, LongTextLines as they were, when the read was given up.
  bool LoadLongText(const std::wstring& path);
  // A text file of the CD, read while the window keeps answering. Meanwhile menu clicks and list
  // frames are refused, as while a detail filler runs, and a second read gives up at once;
  // nothing when this one gave up or the user left the page meanwhile. FileError when it
  // cannot be read.
  std::optional<std::string> ReadTextAnswering(const std::wstring& path);
  bool TextReadRunning = false;
  // Settings box.
  void SetupLabelClick();
  void SetSetupPage();
  // Display mode.
  void SetFullScreen();
  void MinimalizeScreen();
  void RestoreScreen();
  // The display steps the main window and the viewer share, for the window that takes or gives
  // back the screen. TakeDisplay: false when full screen is not offered here or failed (then
  // failure was shown and FullScreen is off). GiveBackDisplay: false when there was nothing to do.
  bool TakeDisplay(HWND window, const std::wstring& failure);
  bool GiveBackDisplay(HWND window);
  // The whole-number scale of the windows on large screens: ScaleSetting is the user's choice
  // ([Main] Scale: 0 automatic, 1 to 4), written only when the user steps it (F11).
  int32_t ScaleSetting = 0;
  void ApplyDisplayScale();
  void StepDisplayScale();
  std::unique_ptr<DirectDraw> DirectDrawObject;
  // Makes DirectDrawObject; tests put a DirectDraw of their own here.
  DirectDrawFactory CreateDirectDrawObject = &CreateDirectDraw;

  // Language texts.
  std::wstring LoadString(int id) const;
  std::wstring LoadSpecial(int id, const std::wstring& p) const;
  // Text n of the display language.
  std::wstring LanguageText(int n) const;
  void ChangeLanguage();
  void ChangeButtonsTexts();
  void LoadWmfResource(const std::wstring& name, ui::Image& picture);

  // Section menu.
  void ResetPages();
  void AddPage(uint8_t type);
  void DisplayPages();
  void RebuildMenu();

  // Pictures: the small picture and its series, the arrows, the picture frame, the viewer.
  bool LoadSmallPicture(const std::wstring& p);
  bool PrevPicture(const std::wstring& p) const;
  bool NextPicture(const std::wstring& p) const;
  // Whether a picture file is there, asked of the disk once for each path on the CD, which stays
  // as it is while it is in the drive: the arrows and the small picture look at every list step.
  bool CdPictureExists(const std::wstring& path) const;
  void LeftSpot2Click();
  void RightSpot2Click();
  void SmallImageClick();
  void SelectSmallImage();
  bool PicturePageServed() const;           // the pages whose arrows and viewer work
  std::wstring CurrentItemPicture() const;  // Picture of the selected item of such a page
  // The paint handler's part: the small picture again when the repainted clip rectangle holds
  // its top-left or bottom-right corner.
  void PaintSmallPicture(const RECT& clip);
  ui::Surface PictureBitmap;
  int32_t PictureIndex = 1;
  bool PictureSeries = false;
  bool PictureFramed = false;
  std::array<ui::Surface, 30> DemoPictureCache;
  // Runs the viewer modally; tests put their own run here.
  std::function<void(TForm2& viewer)> ShowPictureViewer;

  // Browser: pages, list, detail panel, menu highlight and painting.
  void SetDemosPage();
  void SetSharewarePage();
  void SetUpdatesPage();
  void SetFilmsPage();
  void SetReadersPage();
  void SetHotshotsPage();
  void SetFullsPage();
  void SetDriversPage();
  void SetThemesPage();
  void SetInstalledPage();
  void SetCheaterPage();
  void SetCheater2Page();
  void SetDorvikPage();
  void SetCreditsPage();
  void SetCustom2Page();
  void SetExtraPage();
  void SetStart();
  void ResetBigList();
  void HideLabels();
  void PageSelect();
  void SetInit();
  void SetFinit();
  void InvalidateLine();
  void FillList();
  void ClearList();
  uint8_t AssignTempNumber(uint8_t page) const;
  void ScrollListDown();
  void ScrollListUp();
  void UpdateScrollBar(int x, int y);
  void ShowListBorder(uint8_t row);
  bool ShowCursor(uint8_t code);
  void SetListOff();
  void CursorOff();
  void DrawBorder(RECT rect, COLORREF colour);
  void ClearBorder(RECT rect, bool force);
  ui::Label* AssignObject(uint8_t code);
  bool DemosLabelTest(uint8_t index) const;
  void DemosLabelClick(uint8_t index);
  std::vector<std::wstring> AssignTempNamesList(uint8_t page) const;
  uint8_t FindPosition(uint8_t key) const;
  void ClampSelection();
  void JumpToSelection();
  // Entries of the lists that the Installed, Cheats and Cheat list pages keep.
  std::vector<std::wstring> OtherPageEntries(uint8_t page) const;
  void ChangeColor(uint8_t row);
  void SetDemos();
  void SetFulls();
  void SetShare();
  void SetUpdates();
  void SetFilms();
  void SetReaders();
  void SetShots();
  void SetDrivers();
  void SetThemes();
  void SetInstalled();
  void SetCheater();
  void SetCheater2();
  void SetExtra();
  void WhatCD(int32_t disc);
  std::wstring CreateDate(const std::wstring& code);
  void WriteLongText();
  void RunButtonClick();
  void ReadmeButtonClick();
  void InstallButtonClick();
  void UnButtonClick();
  void MainButtonClick(int32_t k);
  void Invert(int32_t k);
  void UnInvert(int32_t k);
  void DrawInvert(ui::Image& button, ui::Label& label);
  void DrawUnInvert(ui::Image& button);
  void InvertingProc(int32_t a);
  void PaintBox1Paint();
  void DrawLines();

  // Keyboard and mouse navigation: the key handler by zone, the hovers, the logo, dragging.
  void FormKeyDown(WORD& key, ui::ShiftState shift);
  void BackgroundImageMouseMove();
  void Image1MouseMove();
  void ActionButtonMouseMove(uint8_t code);  // Run 20, Readme 21, Install 22, Uninstall 23
  void ExitLabelMouseMove();
  void SetupLabelMouseMove();
  void ExplorerLabelMouseMove();
  void LeftSpotMouseMove();
  void RightSpotMouseMove();
  void ZarvoLogoWhiteMouseMove();
  void ZarvoLogoWhiteClick();
  void PaintBox1MouseDown(ui::MouseButton button);
  // Alt+Enter's switch of the display mode (true: to full screen); tests put their own here.
  std::function<void(bool toFullScreen)> SwitchDisplayMode;

  bool DirExists(const std::wstring& path) const;
  std::wstring GetParentDir(const std::wstring& path) const;

  // Installed-state detection and the install records of this issue.
  void CheckDemo(CatalogueItem& item);
  // For a run of detections: records read ahead (RecordsReadAhead) save a settings-file call per key.
  void CheckDemo(CatalogueItem& item, const InstallRecords& records);
  InstallRecords RecordsReadAhead() const;
  // Detection for a run of items (a page's, the start's): the records are read ahead once for all.
  std::function<void(CatalogueItem&)> DetectionRun();
  std::wstring GetRecordedDir(const std::wstring& name) const;

  // System events: AutoPlay, removal of the CD, the install-completion poll, debug clicks, sounds.
  void ConnectSystemEvents();
  bool WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void CDEvents1AfterRemove(wchar_t drive);
  // Ends the process at once (the CD was taken out); tests put a recorder here.
  std::function<void(UINT exitCode)> EndProcess = [](UINT exitCode) { ExitProcess(exitCode); };
  void Timer1Timer();
  void CDNumberLabelClick();
  void SloganImageClick();
  void PlayWAV(const std::wstring& name);
  ui::Timer Timer1{*this};

  // Destination dialog and file-tree utilities.
  // Shows the destination dialog modally; DestinationDir holds the confirmed folder or is empty.
  void ShowDestinationDialog();
  // Runs the destination dialog modally (after its show and activation); tests put their own run
  // here and call its handlers.
  std::function<void(TForm3& dialog)> ShowDestination;
  // The item the destination dialog serves: the selected one of the current page, or nullptr.
  const CatalogueItem* SelectedCatalogueItem() const;
  bool RemoveFile(const std::wstring& path);
  void RemoveTree(const std::wstring& dir);
  void DeleteEmptyBranch(const std::wstring& dir);
  void RemoveStartFolder(const std::wstring& name);
  void DeleteQuestion(const std::wstring& dir);
  // Folders whose unpacked files a deletion of this run took (DeleteQuestion): what is left in
  // them is the reader's, and a later question about the same folder (a "DG" command after the
  // folder question) would offer it.
  std::vector<std::wstring> ReaderFoldersKept;
  bool KeptForTheReader(const std::wstring& dir) const;
  std::wstring DestinationDir;

  // Archive unpacking and the install flow.
  // Shows the unpacking window modally for the selected item of the current page.
  void ShowUnpackWindow();
  // Runs the unpacking window instead of its modal loop; tests put their own run here.
  std::function<void(TUnpackForm& window)> RunUnpackWindow;
  void RemoveReadOnly(const std::wstring& dir);
  void InstallProc(CatalogueItem& item);
  // Brings back the page an install started from, through the menu entry that holds it, with the
  // installed item selected again.
  void ShowInstallPageAgain();
  // Started with "T": every install first says what it installs from where to where.
  bool TraceInstalls = false;

  // Launching, desktop themes and the installs that start programs.
  bool WaitExec(const std::wstring& command, int show);
  bool NormalExec(const std::wstring& command, int show);
  bool ShellExec(const std::wstring& document, int show);  // false: the shell opened nothing
  void InstallByBatch(const CatalogueItem& item);         // install type 1
  void InstallByCopy(CatalogueItem& item);                // install type 11
  void SearchInstalledFolder(CatalogueItem& item);        // type 5 with the drive search
  void InstallShareware();                                // the Shareware page's Install
  void InstallUpdateProgram(const UpdateItem& update);    // update methods 0 and 1
  void InstallTheme();
  void RunProc(CatalogueItem& item);
  void RunCommand(CatalogueItem& item, const std::wstring& command);
  // The 1-based number of the caption chosen, or a number outside 1..n when none was.
  int ChooseVersion(const std::wstring& question, const std::vector<std::wstring>& captions);
  void PlayMusic(const std::wstring& file);
  void PlayVideo(const std::wstring& file);
  // The folder (with trailing backslash) below start where a file of that name and exact size
  // lies first, depth first; empty when there is none.
  std::wstring SearchTree(const std::wstring& start, const std::wstring& name, int64_t size);
  void ClearReadOnlyFlag(const std::wstring& dir);

  // Installed page and uninstalling.
  void UninstallProc(CatalogueItem& item);
  void ApplyDelete();
  // The item's command list (markers removed), command by command, for its install folder.
  void RunUninstallCommands(const std::wstring& list, const std::wstring& installDir);
  // Whether a tree deletion leaves dir alone (a drive, a system or user folder, or one holding
  // such a folder); if so, the reader is told that it is kept (told).
  bool IsRefusedTree(const std::wstring& dir, bool told = false);
  // Offers the deletion of what an uninstall left in dir.
  void OfferLeftovers(const std::wstring& dir);
  // Entries 1 to InstalledCount; the one after them has an empty Name.
  std::array<CatalogueItem, 49> InstalledItems;
  int32_t InstalledCount = 0;

  // Text pages: readmes, long texts, cheats, extras.
  void WireTextPageEvents();
  void BigUpSpotMouseDown();
  void BigDownSpotMouseDown();
  // The document the Readme label opens on the current page; empty where it opens none.
  std::wstring ReadmeDocument() const;
  void ExplorerLabelClick();
  // The command line the Explorer label runs on the current page; empty where it runs none.
  std::wstring ExplorerCommand() const;
  void PrintCheats();
  // The lines of the cheats of one game (or nothing for an unknown name), from CheatFileText.
  std::vector<std::wstring> ReadCheatsOf(const std::wstring& game);
  // cheater.dat as the Cheat list page read it on entry, for every game chosen there.
  std::string CheatFileText;
  std::vector<std::wstring> CheatIndex;
  int32_t CheatIndexCount = 0;
  std::wstring CheatLetter;
  int32_t CheatGameCount = 0;
  int32_t DorvikIssue = 0;

  // Shared state of the main window.
  uint32_t QueryCancelAutoPlayMsg = 0;
  uint8_t ColorBits = 0;
  int32_t ScreenWidth = 0;
  int32_t ScreenHeight = 0;
  std::wstring SystemDir;
  std::wstring WindowsDir;
  std::wstring TempDir;
  std::wstring ProgramsFolder;
  std::wstring DesktopFolder;
  std::wstring ProgramFilesDir;
  std::wstring ThemesDir;
  std::wstring WindowsName;
  bool HasDirectDraw = false;
  std::wstring CdDrive;
  std::wstring CdMenuDir;
  std::optional<IniFile> SettingsFile;
  int32_t DisplayLanguage = 0;
  bool FullScreen = false;
  bool Draggable = false;
  std::optional<AnsiIniFile> CatalogueFile;
  // The catalogue's sections, read from when the CD is found until the window is shown.
  std::optional<SectionsReadAhead> CatalogueReadAhead;
  std::future<std::vector<ui::Picture>> ArtworkLoading;
  std::wstring ArtworkDepth;  // the resources' suffix for the depth ArtworkLoading makes them for
  std::wstring CdId;
  std::wstring CdLabel;
  uint8_t DiscNumber = 0;
  uint8_t DiscCount = 0;
  int32_t Edition = 0;
  bool DebugMode = false;
  int32_t DemoCount = 0, FullCount = 0, ReaderCount = 0, ShareCount = 0, DriverCount = 0, ExtraCount = 0,
          ThemeCount = 0, ShotCount = 0, MovieCount = 0, UpdateCount = 0;
  bool LanguageQuestion = false;
  uint8_t TextCharset = 0;
  uint8_t CurrentPage = 0;
  int32_t SelectedItem = 0;
  int32_t ListTop = 0;
  uint8_t WatchedItem = 0, WatchedPage = 0;
  std::vector<std::wstring> LongTextLines;
  int32_t LongTextTop = 0;
  bool LongTextMode = false;
  std::vector<std::wstring> InfoTextLines;
  std::vector<std::wstring> CheatGames;
  bool DetailBusy = false;
  bool UninstallRunning = false;

  // Browser: page, list, frame and keyboard-zone state.
  std::wstring SavedTechCaption;
  int32_t PreviousItem = 0;
  uint8_t MarkedRow = 0;
  uint8_t CursorTarget = 0;
  // Where the two frames were drawn: a label's width changes with its caption (Install becomes
  // Setup), and a frame is taken away where it is, not where its label now ends.
  RECT MarkedFrame{};
  RECT CursorFrame{};
  uint8_t FocusZone = 0;
  bool ThumbDragging = false;

  // Section menu: entries 1..MenuCount in display order.
  struct MenuEntry {
    std::wstring caption;
    uint8_t page = 0;
  };
  std::array<MenuEntry, 15> MenuEntries{};
  uint8_t MenuCount = 0;
  int32_t CurrentEntry = 0;
  int32_t HoverEntry = 0;
  int32_t PreviousEntry = 0;
  RECT TechFrame{};

  // Window geometry that start-up decided (client size, maximised on a 640-wide screen).
  int32_t ClientWidth = 640;
  int32_t ClientHeight = 480;
  bool Maximized = false;

  // Controls, bottom to top.
  ui::Image BackgroundImage{*this};
  ui::PaintBox PaintBox1{*this};
  ControlRow<ui::Label, 15> DemosLabel{*this};  // the list rows
  ui::Image Image2{*this};
  ui::Image JezdecPicture{*this};
  ui::Image UpSpot{*this};
  ui::Image UpSpot2{*this};
  ui::Image DownSpot{*this};
  ui::Image DownSpot2{*this};
  ui::Label DemoNameLabel{*this};
  ui::Label FirmLabel{*this};
  ui::Image ZarvoLogoWhite{*this};
  ui::Image ZarvoLogoRed{*this};
  ui::Image Image1{*this};
  ui::Image LeftSpot{*this};
  ui::Image LeftSpot2{*this};
  ui::Image RightSpot{*this};
  ui::Image RightSpot2{*this};
  ui::Label UpdatesVersionLabel{*this};
  ui::Label DateLabel2{*this};
  ui::Label DateLabel{*this};
  ui::Label RunButton{*this};
  ui::Label ReadmeButton{*this};
  ui::Label InstallButton{*this};
  ui::Label UnButton{*this};
  ui::Label Label3D{*this};
  ui::Label LabelNet{*this};
  ui::Label LabelCZ{*this};
  ui::Image TrundlBitmap{*this};
  ui::Label TechLabel{*this};
  ui::Label TextLabel{*this};
  ui::Label ExplorerLabel{*this};
  ui::Image BigTextImage{*this};
  ui::Image BigUpSpot{*this};
  ui::Image BigDownSpot{*this};
  ControlRow<ui::Image, 11> MainButton{*this};
  ControlRow<ui::Label, 11> MainLabel{*this};
  ui::Image TempImage{*this};
  ui::Image SloganImage{*this};
  ui::Label CDNumberLabel{*this};
  ui::Label CD1Label{*this};
  ui::Label CD2Label{*this};
  ui::Label SetupLabel{*this};
  ui::Label ExitLabel{*this};

 private:
  void CreateLayout();
  void OpenFirstPage();
  void BlankWindowBehindQuestion();
  void OpenMenuEntriesOfPage(uint8_t page);
  void SetUpPictureControls();
  void LoadPlannedPicture(const SmallPicturePlan& plan);
  void WireBrowserEvents();
  // Keyboard and mouse navigation.
  void WireNavigationEvents();
  void LetterKey(WORD key);
  void ListZoneKey(ZoneKey key);
  void ButtonZoneKey(ZoneKey key);
  void PictureZoneKey(ZoneKey key);
  void MenuZoneKey(ZoneKey key);
  uint8_t SelectedRow() const;
  void ShowFirstVisibleButton();
  void ShowMenuLook();
  void OpenPageHead(uint8_t page, bool pictureShown, bool textShown);
  void OpenPageTail();
  void OpenPage(uint8_t page);
  // The item of a catalogue-item page's row n, or nullptr (another kind of page, n past the count).
  const CatalogueItem* ListedItem(uint8_t page, int32_t n) const;
  // The selected item lies on the disc in the drive: its row is white, or the issue has one disc.
  bool SelectedAvailable() const;
  // The background art's pixels of the rectangles back onto the paint surface.
  void RestoreBackground(std::span<const RECT> rects);
  void ApplyRowStyling();
  void ShowDetailFlags(const FlagMarks& marks, bool demoHints);
  void ShowInstallActions(const CatalogueItem& item);
  void AdjustAutorunPolicy();
  InstallRecords Records() const;
  // The folders no tree deletion takes, nor a tree that holds one.
  std::vector<std::wstring> GuardedFolders() const;
  Environment Env;
  Prompts& Ask;
  // CdPictureExists's answers by path; cleared when a catalogue is read and when the CD goes.
  mutable std::unordered_map<std::wstring, bool> CdPictureAnswers;
};

}  // namespace zarvo
