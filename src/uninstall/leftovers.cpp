// What an uninstall left in the item's folder: offered for deletion, with a second question
// naming the size when it is more than half a megabyte.
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "platform/text_case.h"
#include "uninstall/directory_size.h"
#include "uninstall/leftover_rules.h"

namespace zarvo {

void TForm1::OfferLeftovers(const std::wstring& dir) {
  // What an uninstall left beside the reader's own files is theirs.
  if (dir.empty() || !DirExists(dir) || KeptForTheReader(dir) || IsRefusedTree(dir, true)) return;
  const std::wstring path = UpperCaseText(dir);
  const LeftoverPlan plan = PlanLeftovers(DirectorySize(path));
  if (!plan.offer || !Ask.Confirm(ReplaceFirstPercentOne(LanguageText(34), path))) return;
  if (plan.megabytes != 0 && !Ask.Confirm(ReplaceFirstPercentOne(LanguageText(35), std::to_wstring(plan.megabytes))))
    return;
  RemoveTree(path);
}

}  // namespace zarvo
