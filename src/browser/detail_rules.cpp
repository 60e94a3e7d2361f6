/*
 * Turns a record's texts and flag numbers into values that the detail fillers put on labels,
 * without keeping state or touching a control. The fillers pass the chosen description to
 * TextLabel and hand the marks to ShowDetailFlags.
 */
#include "browser/detail_rules.h"

namespace zarvo {

// An empty optional makes the caller keep the old description, whereas an empty string clears it.
// The text is returned as a copy, so it outlives the references in texts.
std::optional<std::wstring> DescriptionFor(int32_t language, const Descriptions& texts, DescriptionRule rule) {
  switch (rule) {
    case DescriptionRule::Trailers:
      if (language == 0) return texts.english;
      if (language >= 1 && language <= 6) return texts.local;
      return std::nullopt;
    case DescriptionRule::Readers:
      if (language == 1) return texts.local;
      if (language == 4) return texts.slovak;
      return std::nullopt;
    case DescriptionRule::Usual:
      break;
  }
  switch (language) {
    case 0: return texts.english;
    case 4: return texts.slovak;
    case 1: case 2: case 3: case 5: case 6: return texts.local;
    default: return std::nullopt;
  }
}

// "Voodoo 3D" has its match at 7 and size 9, so the word is added; "3D, 3D" matches at 0 and stays
// unchanged.
std::wstring TechNoteWithCard(const std::wstring& techInfo, int32_t language) {
  const size_t at = techInfo.find(L"3D");
  if (at == std::wstring::npos || at + 2 != techInfo.size()) return techInfo;
  return techInfo + (language == 1 || language == 4 ? L" karta" : L" card");
}

// Flags is a code, not a bit set: 3 means Czech, not 1 and 2 together. Ten more adds network play,
// so 11 is Voodoo with network and 10 network alone.
FlagMarks DemoFlagMarks(int32_t flags) {
  FlagMarks marks;
  switch (flags) {
    case 1: case 11: marks.accelerator = AcceleratorMark::Voodoo; break;
    case 2: case 12: marks.accelerator = AcceleratorMark::Direct3D; break;
    case 4: marks.accelerator = AcceleratorMark::Unplayable; break;
    case 5: marks.accelerator = AcceleratorMark::DosOnly; break;
    default: break;
  }
  marks.czech = flags == 3 || flags == 13;
  marks.network = flags >= 10 && flags <= 13;
  return marks;
}

// Codes 4, 5 and 13 give no mark here.
FlagMarks FullFlagMarks(int32_t flags) {
  FlagMarks marks;
  if (flags == 1 || flags == 11) marks.accelerator = AcceleratorMark::Voodoo;
  if (flags == 2 || flags == 12) marks.accelerator = AcceleratorMark::Direct3D;
  marks.czech = flags == 3;
  marks.network = flags >= 10 && flags <= 12;
  return marks;
}

}  // namespace zarvo
