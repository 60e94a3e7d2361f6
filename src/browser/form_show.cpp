// What the window does when it is first shown.
#include "browser/zarvo_f.h"

namespace zarvo {

// Placeholder: loading the catalogue, the titles and the first page arrive with the catalogue.
void TForm1::FormShow() {}

}  // namespace zarvo
