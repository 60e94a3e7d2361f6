#pragma once
// Plain text on the default printer, line by line, as a text file sent to the printer would come
// out: one document, a new page when a page is full, tabs to the printer's usual tab stops.
#include <string>
#include <vector>

namespace zarvo {

// False when there is no default printer or it refused the document.
bool PrintPlainText(const std::wstring& documentName, const std::vector<std::wstring>& lines);

}  // namespace zarvo
