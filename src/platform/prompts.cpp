/*
 * Shows the prompts as boxes over the calling thread's active window, asking title_ anew for each,
 * so that a changed title appears in the next one.
 */
#include "platform/prompts.h"

#include "platform/version_dialog.h"

namespace zarvo {

int MessageBoxPrompts::Show(const std::wstring& text, UINT style) {
  return MessageBoxW(GetActiveWindow(), text.c_str(), title_().c_str(), style | MB_TASKMODAL);
}

void MessageBoxPrompts::Inform(const std::wstring& text) { Show(text, MB_OK | MB_ICONINFORMATION); }
void MessageBoxPrompts::Error(const std::wstring& text) { Show(text, MB_OK | MB_ICONERROR); }
// A box that cannot be shown returns 0, which counts as No.
bool MessageBoxPrompts::Confirm(const std::wstring& text) {
  return Show(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
void MessageBoxPrompts::Plain(const std::wstring& text) { Show(text, MB_OK); }
int MessageBoxPrompts::ChooseVersion(const std::wstring& question, const std::vector<std::wstring>& captions) {
  return ShowVersionDialog(GetActiveWindow(), title_(), question, captions);
}

}  // namespace zarvo
