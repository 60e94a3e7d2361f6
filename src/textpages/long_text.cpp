// The long-text viewer: a text file drawn line by line over the detail area, with arrows when it
// is longer than the area, and the Credits page that shows one.
#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/text_lines.h"
#include "core/text_page_rules.h"
#include "platform/files.h"
#include "textpages/text_pages.h"

namespace zarvo {
namespace {

constexpr int kTextLeft = 220;  // BigTextImage's left + 9
constexpr int kTextTop = 87;    // BigTextImage's top + 9
constexpr int kLineStep = 13;
// The column of the arrows starts here; a long line must end before it.
constexpr int kArrowColumn = 468;

}  // namespace

std::optional<std::string> TForm1::ReadTextAnswering(const std::wstring& path) {
  if (TextReadRunning) return std::nullopt;
  // Put back also when the file cannot be read.
  struct Running {
    TForm1& form;
    bool wasBusy;
    explicit Running(TForm1& f) : form(f), wasBusy(f.DetailBusy) { form.TextReadRunning = form.DetailBusy = true; }
    ~Running() {
      form.TextReadRunning = false;
      form.DetailBusy = wasBusy;
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  } running(*this);
  const uint8_t page = CurrentPage;
  std::optional<std::string> content = ReadWholeFile(path, [this, page] {
    // A slow CD must not freeze the window.
    App().ProcessMessages();
    return CurrentPage == page;
  });
  if (CurrentPage != page) return std::nullopt;
  return content;
}

bool TForm1::LoadLongText(const std::wstring& path) {
  const std::optional<std::string> content = ReadTextAnswering(path);
  if (!content) return false;
  const unsigned codePage = CdTextCodePage(*this);
  LongTextLines.clear();
  for (const std::string& line : SplitTextLines(*content)) LongTextLines.push_back(DecodeCodePage(line, codePage));
  return true;
}

void TForm1::WriteLongText() {
  ui::Canvas& canvas = PaintBox1.Canvas();
  // The area's own background erases the previous text.
  if (const ui::Surface* background = LongTextBackground())
    canvas.CopyRect(BigTextImage.BoundsRect(), *background, background->Bounds());
  if (LongTextLines.empty()) return;
  canvas.TextFont = ui::Font{L"Zarvo CD Medium", 11, ui::Regular, kWhite, TextCharset};
  canvas.TransparentText = true;

  const LongTextWindow shown = ShownLines(static_cast<int32_t>(LongTextLines.size()), LongTextTop);
  RECT clip{kTextLeft, BigTextImage.Top(), BigTextImage.Left() + BigTextImage.Width(), kLongTextArea.bottom};
  if (shown.arrows) {
    // White, as the paint handler draws them, whatever frame was drawn last.
    canvas.PenColor = kWhite;
    canvas.MoveTo(468, 77);
    canvas.LineTo(468, 470);
    canvas.MoveTo(468, 90);
    canvas.LineTo(485, 90);
    canvas.MoveTo(468, 457);
    canvas.LineTo(485, 457);
    BigDownSpot.Show();
    BigUpSpot.Show();
    clip.right = kArrowColumn - 1;
  }
  for (int32_t i = 0; i < shown.count; ++i) {
    const std::wstring& line = LongTextLines[static_cast<size_t>(shown.first + i)];
    canvas.TextOut(kTextLeft, kTextTop + i * kLineStep, TabsAsSpaces(line), clip);
  }
}

void TForm1::BigDownSpotMouseDown() {
  if (!CanScrollDown(static_cast<int32_t>(LongTextLines.size()), LongTextTop)) return;
  ++LongTextTop;
  BigDownSpot.Hide();
  BigUpSpot.Hide();
  WriteLongText();
}

void TForm1::BigUpSpotMouseDown() {
  if (LongTextTop <= 0) return;
  --LongTextTop;
  BigDownSpot.Hide();
  BigUpSpot.Hide();
  WriteLongText();
}

void TForm1::SetCreditsPage() {
  // Read first: given up, the page shown stays as it is.
  if (!LoadLongText(CdMenuDir + L"CREDITS.TXT")) return;
  SetListOff();
  CursorOff();
  HideLabels();
  UpdatesVersionLabel.Hide();
  Image1.Hide();
  TextLabel.SetCaption(L"");
  LongTextTop = 0;
  LongTextMode = true;
  if (CurrentPage == kCheatsPage || CurrentPage == kCheatListPage) {
    WriteLongText();
  } else {
    CurrentPage = kCreditsPage;
    Invalidate(kLongTextArea);
    InvalidateLine();
  }
  CurrentPage = kCreditsPage;
}

void TForm1::WireTextPageEvents() {
  BigUpSpot.OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { BigUpSpotMouseDown(); };
  BigDownSpot.OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { BigDownSpotMouseDown(); };
  ExplorerLabel.OnClick = [this] { ExplorerLabelClick(); };
}

}  // namespace zarvo
