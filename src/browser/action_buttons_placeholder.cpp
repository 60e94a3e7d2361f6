// Placeholder: what the action buttons do arrives with launching (Run), the long-text viewer
// (Readme), the install flow (Install) and the uninstall flow (Uninstall), which replace these.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::RunButtonClick() {}
void TForm1::ReadmeButtonClick() {}
void TForm1::InstallButtonClick() {}
void TForm1::UnButtonClick() {}

}  // namespace zarvo
