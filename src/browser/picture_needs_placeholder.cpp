// Placeholders for what the pictures call in the item list: the white cursor frame and the frame
// lines arrive with the list's own code, which replaces this file.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::CursorOff() {}
void TForm1::DrawBorder(const RECT&, COLORREF) {}

}  // namespace zarvo
