// Placeholder: installed-state detection arrives with the install subsystem, which replaces this
// file. Until then every item keeps the state the catalogue gave it.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::CheckDemo(CatalogueItem&) {}

}  // namespace zarvo
