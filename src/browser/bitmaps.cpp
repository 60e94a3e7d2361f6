// The window's artwork from the program's resources: the background, the long-text background
// and the lit menu strip, in their 256-colour versions on screens of 8 bits or fewer. A missing
// resource leaves its picture empty; the window then shows its own colour there.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::LoadBitmaps() {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  const bool fullColour = ColorBits > 8;
  BackgroundImage.SetPicture(ui::Picture::FromBitmapResource(module, fullColour ? L"MAINBMP" : L"MAINBMP256"));
  BigTextImage.SetPicture(ui::Picture::FromBitmapResource(module, fullColour ? L"TEXTBMP" : L"TEXTBMP256"));
  TempImage.SetPicture(ui::Picture::FromBitmapResource(module, fullColour ? L"I" : L"I256"));
}

}  // namespace zarvo
