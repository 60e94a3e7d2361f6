#include "scripted_prompts.h"

namespace zarvo::testing {

bool ScriptedPrompts::Confirm(const std::wstring& text) {
  shown.push_back({L"confirm", text});
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace zarvo::testing
