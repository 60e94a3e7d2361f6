// The settings box opened from the main window.
#include "browser/zarvo_f.h"

namespace zarvo {

// Placeholder: the settings box arrives with its own form.
void TForm1::SetSetupPage() {}

}  // namespace zarvo
