// The unpacking window on the screen, through its own modal loop: the file-copy
// animation keeps moving while the window's thread is busy unpacking, and the
// window shows its background.
#include "unpack_fixture.h"

namespace zarvo::testing {
namespace {

// What a window shows in a rectangle of its client area, read from the window's own device
// context: other tests' windows on the same display may lie over it, which the screen would show.
std::vector<COLORREF> ShownPixels(HWND window, const RECT& client) {
  const int width = client.right - client.left, height = client.bottom - client.top;
  ui::Surface copy(width, height);
  const HDC dc = GetDC(window);
  BitBlt(copy.Dc(), 0, 0, width, height, dc, client.left, client.top, SRCCOPY);
  ReleaseDC(window, dc);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(copy.Pixel(x, y));
  return pixels;
}

TEST_F(UnpackTest, AnimationMovesWhileTheWindowIsBusyUnpacking) {
  std::vector<RarMember> members;
  for (int n = 0; n < 4; ++n)
    members.push_back({"PART" + std::to_string(n) + ".DAT", std::string(2'000'000, char('a' + n))});
  Offer(kFullsPage, members);
  form.RunUnpackWindow = nullptr;  // the window's own modal loop
  std::vector<std::vector<COLORREF>> frames;
  bool visible = false;
  COLORREF well = 0;
  TUnpackForm* shown = nullptr;
  const auto run = [&](TUnpackForm& window) {
    shown = &window;
    const auto onExtracting = window.RAR.OnExtracting;
    window.RAR.OnExtracting = [&, onExtracting](const RARHeaderData& file) {
      if (onExtracting) onExtracting(file);
      visible = visible || IsWindowVisible(window.Handle());
      // The thread is held here; only the animation's own thread can change its
      // picture.
      frames.push_back(ShownPixels(window.Animate1.Handle(), RECT{0, 0, 272, 60}));
      well = ShownPixels(window.Handle(), RECT{77, 64, 78, 65}).front();
      Sleep(250);
    };
  };
  // The hook only wires the capture; the window then runs its own loop.
  ui::Form::ModalHook = nullptr;
  form.RunUnpackWindow = [&](TUnpackForm& window) {
    run(window);
    window.ShowModal();
  };
  form.ShowUnpackWindow();

  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(visible);
  ASSERT_EQ(frames.size(), members.size());
  int changes = 0;
  for (size_t n = 1; n < frames.size(); ++n) changes += frames[n] != frames[n - 1] ? 1 : 0;
  EXPECT_GE(changes, 2) << "the animation stood still";
  // The rim of the animation's well in the background picture is black.
  EXPECT_EQ(well, RGB(0, 0, 0));
  EXPECT_EQ(form.DestinationDir, destination);
}

}  // namespace
}  // namespace zarvo::testing
