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

  // Dragging the thumb: the window holds the mouse from the press to the release, and every move
  // over the track selects by the pointer's place on it.
  JezdecPicture.OnMouseDown = [this](ui::MouseButton button, ui::ShiftState, int, int) {
    ThumbDragging = button == ui::MouseButton::Left;
  };
  JezdecPicture.OnMouseMove = [this](ui::ShiftState, int x, int y) {
    if (!ThumbDragging) {
      BackgroundImageMouseMove();  // a thumb merely passed over is background
      return;
    }
    const POINT pointer{JezdecPicture.Left() + x, JezdecPicture.Top() + y};
    const RECT track = Image2.BoundsRect();
    if (PtInRect(&track, pointer)) UpdateScrollBar(pointer.x - track.left, pointer.y - track.top);
  };
  JezdecPicture.OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) { ThumbDragging = false; };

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
