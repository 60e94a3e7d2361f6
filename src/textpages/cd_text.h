#pragma once
// Texts on the CD are in the edition's code page, like its catalogue.
#include "browser/zarvo_f.h"

namespace zarvo {

inline unsigned CdTextCodePage(const TForm1& form) {
  return form.CatalogueFile ? form.CatalogueFile->CodePage() : CP_ACP;
}

}  // namespace zarvo
