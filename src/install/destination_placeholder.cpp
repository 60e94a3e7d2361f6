// Placeholder: the destination dialog arrives with its own work, which replaces this definition.
// Until then no folder is ever confirmed.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::ShowDestinationDialog() { DestinationDir.clear(); }

}  // namespace zarvo
