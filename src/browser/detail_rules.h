#pragma once
// What the detail panel derives from a record without looking at any control: the description in
// the display language, the technical note's "card" word, and the marks that Flags stands for.
#include <cstdint>
#include <optional>
#include <string>

namespace zarvo {

struct Descriptions {
  const std::wstring& english;  // Describe0
  const std::wstring& local;    // DescribeLocal, the edition's language
  const std::wstring& slovak;   // Describe4
};

// Most sections; the Trailers page has no Slovak text and shows the local one instead, the
// readers' works exist only in Czech and Slovak. Nothing leaves the description as it is.
enum class DescriptionRule { Usual, Trailers, Readers };
std::optional<std::wstring> DescriptionFor(int32_t displayLanguage, const Descriptions& texts,
                                           DescriptionRule rule = DescriptionRule::Usual);

// A technical note whose first "3D" ends it names the card: " karta" for the Czech and Slovak
// display languages, " card" for any other.
std::wstring TechNoteWithCard(const std::wstring& techInfo, int32_t displayLanguage);

// The flags of a demo or full version as the detail panel shows them.
enum class AcceleratorMark { None, Voodoo, Direct3D, Unplayable, DosOnly };
struct FlagMarks {
  AcceleratorMark accelerator = AcceleratorMark::None;
  bool czech = false;
  bool network = false;
};
FlagMarks DemoFlagMarks(int32_t flags);
// Full versions know neither the unplayable nor the DOS mark, nor Czech with network play.
FlagMarks FullFlagMarks(int32_t flags);

}  // namespace zarvo
