// Placeholder: the small pictures and their frame arrive with the pictures subsystem, which
// replaces this file. Until then the picture's place stays empty and no item has a series.
#include "browser/zarvo_f.h"

namespace zarvo {

bool TForm1::LoadSmallPicture(const std::wstring&) {
  PictureBitmap = ui::Surface();
  Image1.SetPicture(ui::Picture());
  return false;
}

void TForm1::SelectSmallImage() {}

}  // namespace zarvo
