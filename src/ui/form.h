#pragma once
// A borderless top-level window owned by the application window. It keeps one screen buffer,
// the size of its client area, holding what the user sees. A repaint of a region recomposes that
// region of the buffer (background colour, then the controls in the order they were created)
// and puts it on the screen; drawing on a paint box between repaints goes into the buffer and to
// the screen directly (see Canvas). Mouse messages go to the topmost visible control under the
// pointer that has a handler for them.
// On large screens the window shows the buffer enlarged by a whole number (the form's scale) with
// every pixel repeated; everything else, mouse positions included, stays in buffer pixels.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/input.h"
#include "ui/surface.h"
#include "ui/window_host.h"

namespace zarvo::ui {

class Application;
class Control;
class Hint;
class Timer;

class Form : public WindowHost {
 public:
  explicit Form(Application& application);
  ~Form() override;

  Application& App() const { return application_; }

  std::wstring Caption() const;
  void SetCaption(const std::wstring& caption);
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);

  // The scale the window shows the buffer at: the application's while the form is scaled (as it
  // is from its creation), else 1. Changing it keeps the client size and the window's centre.
  int Scale() const { return scale_; }
  void SetScaled(bool scaled);

  // Window positions and sizes on the screen are in screen pixels.
  int Left() const;
  int Top() const;
  int ClientWidth() const { return buffer_.Width(); }
  int ClientHeight() const { return buffer_.Height(); }
  void SetClientSize(int width, int height);
  void SetPosition(int left, int top);
  // Centres the window on the screen, halves rounded to the even pixel.
  void CenterOnScreen();
  // Places the window at an offset in client units from the top left corner of another form's
  // window, so that it keeps its place over that form at any scale.
  void PlaceOver(const Form& owner, int offsetLeft, int offsetTop);
  // Where the mouse pointer is, in client units.
  POINT CursorPosition() const;
  // A rectangle of client units in the window's own pixels.
  RECT WindowRect(const RECT& client) const;

  bool Visible() const;
  void Show();
  void Hide();
  void Minimize();
  void Maximize();
  void Restore();
  bool Minimized() const;

  // Marks a region for repainting: the repaint follows from the message loop, or at once with
  // Update. The program's own changes are gathered and repainted without the window system's
  // update region (each call to it is a round trip under Wine, and one change of the menu marks
  // a score of boxes): a message posted with the first change brings the repaint in any loop
  // that runs the program's windows, a message box's too. The whole window goes through the
  // window system, as exposures do.
  void Invalidate();
  void Invalidate(const RECT& rect);
  void Update();
  void Repaint();

  // The screen buffer, for reading back what the window shows.
  const Surface& Buffer() const { return buffer_; }
  COLORREF Pixel(int x, int y) const { return buffer_.Pixel(x, y); }
  // True while a repaint recomposes the buffer; the box of the part it recomposes.
  bool Painting() const { return painting_; }
  const RECT& PaintBounds() const { return paintBounds_; }
  // Puts a rectangle of the buffer, drawn into directly, on the screen: with the next repaint,
  // which shows it as it stands unless it was marked changed too (one trip to the screen for all
  // that changed, not one for each drawing).
  void ShowBuffer(const RECT& rect);
  // Recomposes at once what controls draw beyond their boxes (a label's accents and descenders)
  // inside these rectangles: drawing into the buffer there, such as a frame's background put
  // back, covered them.
  void RepaintInkOver(std::span<const RECT> rects);

  // Shows the form above the others and runs the message loop until Close or SetModalResult
  // ends it, with the program's other forms disabled meanwhile; then hides the form, enables the
  // others again and returns the result (IDCANCEL after Close, or when the program ends).
  int ShowModal();
  // Tests set this to drive a modal form without a loop: ShowModal then only calls it and returns
  // the result that it left (0 when it neither closed the form nor set a result).
  static inline std::function<void(Form& form)> ModalHook;
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  // Runs OnClose; a modal form then ends its loop, any other form without a handler hides.
  void Close();

  // Keys: set key to 0 to keep the key from the system (Alt combinations).
  std::function<void(WORD& key, ShiftState shift)> OnKeyDown;
  std::function<void(WORD& key, ShiftState shift)> OnKeyUp;
  // Moves over the form where no control lies.
  std::function<void(ShiftState shift, int x, int y)> OnMouseMove;
  // Close, and the close request (Alt+F4, WM_CLOSE).
  std::function<void()> OnClose;
  // Any other message first: return true when handled, with the result in result.
  std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)> OnMessage;

  // Registration by the controls and timers themselves.
  void AddControl(Control& control);
  void RemoveControl(Control& control);
  UINT_PTR AddTimer(Timer& timer);
  void RemoveTimer(UINT_PTR id);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The repaint the window system asks for: its update region, with the gathered changes.
  void Paint();
  // Recomposes the gathered changes and the region (client units, or nullptr), and puts them on
  // the screen with the drawings gathered to be shown.
  void PaintChanges(HRGN region);
  void Compose(HRGN region);
  // The repaint of what changed, which the form posts itself: true when message is that one.
  bool RepaintPosted(UINT message);
  // Adds a rectangle of client units to the gathered ones, and posts the repaint if it is the
  // first since the last.
  void Gather(std::vector<RECT>& gathered, const RECT& rect);
  void RunModalLoop();
  void Resized(int width, int height);
  void ApplyScale(int scale);
  // The window's pixels of a mouse message, in client units.
  POINT ClientPoint(LPARAM lParam) const;
  // The topmost visible control under the point for which handles() is true, or nullptr.
  Control* ControlAt(POINT point, const std::function<bool(const Control&)>& handles) const;
  void MouseMoved(WPARAM keys, POINT point);
  // After a dialog over the form closed: hands the pointer's new place to the controls as a move.
  void CheckPointerAfterDialog();
  bool PointerChecked(UINT message);
  void ButtonPressed(MouseButton button, WPARAM keys, POINT point);
  void ButtonReleased(MouseButton button, WPARAM keys, POINT point);
  bool KeyPressed(const std::function<void(WORD&, ShiftState)>& handler, WPARAM key);

  Application& application_;
  Surface buffer_;
  // The buffer with its pixels repeated, what the window shows at scales above 1.
  Surface enlarged_;
  int scale_ = 1;
  // The client size last given with SetClientSize (0 before).
  int setWidth_ = 0;
  int setHeight_ = 0;
  COLORREF color_ = GetSysColor(COLOR_BTNFACE);
  // Rectangles to recompose and to show only, in client units, since the last repaint; the
  // message that brings the repaint is on its way while repaintPosted_ is set.
  std::vector<RECT> pendingComposes_;
  std::vector<RECT> pendingShows_;
  bool repaintPosted_ = false;
  // The whole window was marked, or shown, and not yet repainted.
  bool wholeOwed_ = false;
  bool painting_ = false;
  RECT paintBounds_{};
  bool modal_ = false;
  int modalResult_ = 0;
  std::vector<Control*> controls_;  // bottom to top
  std::map<UINT_PTR, Timer*> timers_;
  UINT_PTR nextTimerId_ = 1;
  Control* pressed_ = nullptr;
  POINT lastPointer_{-1, -1};  // where the last move put the pointer, in client units
  MouseButton pressedButton_ = MouseButton::Left;
  std::unique_ptr<ui::Hint> hint_;
};

}  // namespace zarvo::ui
