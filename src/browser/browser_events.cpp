// Which handler each control of the browser calls: list rows, scroll arrows, track and thumb,
// menu buttons and their captions, action buttons, and the paint surface.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::WireBrowserEvents() {
  PaintBox1.OnPaint = [this](ui::Canvas&) { PaintBox1Paint(); };

  for (int row = 1; row <= 15; ++row) {
    const auto code = static_cast<uint8_t>(row);
    DemosLabel[row].OnClick = [this, code] { DemosLabelClick(static_cast<uint8_t>(code - 1)); };
    DemosLabel[row].OnMouseMove = [this, code](ui::ShiftState, int, int) { ShowCursor(code); };
  }

  UpSpot.OnMouseMove = [this](ui::ShiftState, int, int) { UpSpot2.Show(); };
  DownSpot.OnMouseMove = [this](ui::ShiftState, int, int) { DownSpot2.Show(); };
  UpSpot2.OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { ScrollListUp(); };
  DownSpot2.OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { ScrollListDown(); };
  Image2.OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int x, int y) { UpdateScrollBar(x, y); };

  // Dragging the thumb: from the press on the thumb to the release, the track takes every move
  // over it and selects by the pointer's place. The window holds the mouse meanwhile; should
  // another program take it away, the track itself still follows the drag and sees its end.
  JezdecPicture.OnMouseDown = [this](ui::MouseButton button, ui::ShiftState, int, int) {
    ThumbDragging = button == ui::MouseButton::Left;
  };
  const auto dragOver = [this](POINT pointer) {
    if (!ThumbDragging) return false;
    const RECT track = Image2.BoundsRect();
    if (PtInRect(&track, pointer)) UpdateScrollBar(pointer.x - track.left, pointer.y - track.top);
    return true;
  };
  JezdecPicture.OnMouseMove = [this, dragOver](ui::ShiftState, int x, int y) {
    // A thumb merely passed over is background.
    if (!dragOver(POINT{JezdecPicture.Left() + x, JezdecPicture.Top() + y})) BackgroundImageMouseMove();
  };
  Image2.OnMouseMove = [this, dragOver](ui::ShiftState, int x, int y) {
    if (!dragOver(POINT{Image2.Left() + x, Image2.Top() + y})) BackgroundImageMouseMove();
  };
  const auto dragEnds = [this](ui::MouseButton, ui::ShiftState, int, int) { ThumbDragging = false; };
  JezdecPicture.OnMouseUp = dragEnds;
  Image2.OnMouseUp = dragEnds;

  for (int k = 1; k <= 11; ++k) {
    const auto click = [this, k] { MainButtonClick(k); };
    const auto hover = [this, k](ui::ShiftState, int, int) {
      FocusZone = 4;
      InvertingProc(k);
    };
    MainButton[k].OnClick = click;
    MainLabel[k].OnClick = click;
    MainButton[k].OnMouseMove = hover;
    MainLabel[k].OnMouseMove = hover;
  }

  RunButton.OnClick = [this] { RunButtonClick(); };
  ReadmeButton.OnClick = [this] { ReadmeButtonClick(); };
  InstallButton.OnClick = [this] { InstallButtonClick(); };
  UnButton.OnClick = [this] { UnButtonClick(); };

  // These marks explain themselves in a tool tip; the firm's and the technical note's hints are
  // switched by the pages.
  for (ui::Label* label : {&Label3D, &LabelNet, &LabelCZ}) label->SetShowHint(true);
}

}  // namespace zarvo
