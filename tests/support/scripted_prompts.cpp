/*
 * Records each question, then takes the reply off the front of a queue, so replies follow question
 * order.
 */
#include "scripted_prompts.h"

namespace zarvo::testing {

bool ScriptedPrompts::Confirm(const std::wstring& text) {
  shown.push_back({L"confirm", text});
  // Runs before answers is read, so the callback can still script the reply.
  if (whileConfirming) whileConfirming(text);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

int ScriptedPrompts::ChooseVersion(const std::wstring& question, const std::vector<std::wstring>& captions) {
  shown.push_back({L"choose", question});
  captionsShown.push_back(captions);
  if (choices.empty()) return 0;
  const int choice = choices.front();
  choices.pop_front();
  return choice;
}

}  // namespace zarvo::testing
