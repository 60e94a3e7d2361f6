#pragma once
// What the text pages share: the code page of the CD's texts and the long text's area.
#include "browser/zarvo_f.h"

namespace zarvo {

// Texts on the CD are in the edition's code page, like its catalogue.
inline unsigned CdTextCodePage(const TForm1& form) {
  return form.CatalogueFile ? form.CatalogueFile->CodePage() : CP_ACP;
}

// The window's area that the long text covers with its arrows and frame.
inline constexpr RECT kLongTextArea{209, 61, 500, 478};

}  // namespace zarvo
