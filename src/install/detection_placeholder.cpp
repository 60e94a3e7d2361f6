// Placeholder: installed-state detection replaces this file.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::CheckDemo(CatalogueItem&) {}

}  // namespace zarvo
