// Full-screen display mode and its suspension while the program is inactive.
#include "browser/zarvo_f.h"

namespace zarvo {

// Placeholders: full screen through DirectDraw arrives with the display-mode work.
void TForm1::AppActivate() {}
void TForm1::AppDeactivate() {}
void TForm1::SetFullScreen() {}
void TForm1::RestoreScreen() {}

}  // namespace zarvo
