// Long texts from the CD: readmes, credits, the cheats' history and the info text.
#include "browser/zarvo_f.h"
#include "core/text_lines.h"
#include "platform/files.h"

namespace zarvo {

void TForm1::LoadLongText(const std::wstring& path) {
  const std::string content = ReadWholeFile(path);
  // Texts on the CD are in the edition's code page, like its catalogue.
  const unsigned codePage = CatalogueFile ? CatalogueFile->CodePage() : CP_ACP;
  LongTextLines.clear();
  for (const std::string& line : SplitTextLines(content)) {
    // Reading from a slow CD must not freeze the window.
    App().ProcessMessages();
    LongTextLines.push_back(DecodeCodePage(line, codePage));
  }
}

}  // namespace zarvo
