// Placeholders: the item list and the page's detail filler arrive with the browser pages; the
// install-completion poll calls them to show the item that became runnable.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::PlaceholderFillList() {}
void TForm1::PlaceholderPageSelect() {}

}  // namespace zarvo
