// The window's artwork from the program's resources.
#include "browser/zarvo_f.h"

namespace zarvo {

// Placeholder: the background, menu strip and text artwork arrive with the browser window.
void TForm1::LoadBitmaps() {}

}  // namespace zarvo
