#pragma once
// The picture viewer: a borderless black window over the main window that shows the pictures of
// the selected item's series at full size. The top strip closes it, the left and right strips
// page back and forth, and the cursor over each strip tells whether that way leads anywhere.
// It exists only while it is shown modally; PictureIndex of the main window carries the place in
// the series both ways.
#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "ui/cursor.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/input.h"
#include "ui/timer.h"

namespace zarvo {

class TForm1;

// The viewer's cursors, by the screen slots they are loaded into; 0 is the default arrow.
enum ViewerCursor : int {
  kDefaultCursor = 0,
  kCursorPrevious = 11,    // "CURL": a previous picture exists
  kCursorNoPrevious = 12,  // "CURLN"
  kCursorNext = 13,        // "CURP": a next picture exists
  kCursorNoNext = 14,      // "CURPN"
  kCursorClose = 15,       // "CURN": a click closes the viewer
};

class TForm2 : public ui::Form {
 public:
  // Creating the viewer runs FormCreate: the first picture is loaded at once.
  explicit TForm2(TForm1& main);

  void FormCreate();
  void LoadBigPicture();
  void BigImageMouseUp(ui::MouseButton button);
  void Image1Click();
  void Image2Click();
  void Image3Click();
  void FormKeyUp(WORD& key, ui::ShiftState shift);
  void Timer1Timer();
  void FormClose();
  void SetFullScreen();
  void RestoreScreen();

  // Shows the viewer and returns when it has been closed, the main window disabled meanwhile.
  void ShowModal();
  // Runs FormClose once and hides the viewer, which ends ShowModal.
  void Close();
  bool Closed() const { return closed_; }

  ViewerCursor CursorOf(const ui::Control& control) const;
  // The cursor of one slot, or nullptr while the slots are released.
  HCURSOR SlotCursor(ViewerCursor slot) const;
  // Plays a sound resource; tests listen here instead.
  std::function<void(const std::wstring& name)> PlaySound;

  std::wstring PictureName;
  bool ViewerReady = false;
  // The viewer's own window holds the exclusive full-screen mode (switched while it was shown).
  bool HoldsDisplay = false;

  ui::Image BigImage{*this};
  ui::Image Image1{*this};  // top strip: closes
  ui::Image Image2{*this};  // left strip: previous picture
  ui::Image Image3{*this};  // right strip: next picture
  ui::Timer Timer1{*this};

 private:
  void SetCursorOf(const ui::Control& control, ViewerCursor cursor);
  bool SetCursorAt(POINT client);

  TForm1& Main;
  std::array<ui::Cursor, 5> cursors_;
  std::map<const ui::Control*, ViewerCursor> controlCursors_;
  bool closed_ = false;
};

}  // namespace zarvo
