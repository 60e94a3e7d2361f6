#pragma once
// Prompts that record what the user would have been told and answer questions from a script.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace zarvo::testing {

struct Shown {
  std::wstring kind;  // "inform", "error", "confirm", "plain" or "choose"
  std::wstring text;
  bool operator==(const Shown&) const = default;
};

class ScriptedPrompts final : public Prompts {
 public:
  void Inform(const std::wstring& text) override { shown.push_back({L"inform", text}); }
  void Error(const std::wstring& text) override { shown.push_back({L"error", text}); }
  void Plain(const std::wstring& text) override { shown.push_back({L"plain", text}); }
  // Answers from the front of answers; a question nobody scripted answers No.
  bool Confirm(const std::wstring& text) override;
  // Answers from the front of choices; a question nobody scripted is closed without a button (0).
  int ChooseVersion(const std::wstring& question, const std::vector<std::wstring>& captions) override;

  std::vector<Shown> shown;
  std::deque<bool> answers;
  // Runs while each question is open, before it is answered: what the user's pause lets happen.
  std::function<void(const std::wstring& question)> whileConfirming;
  std::deque<int> choices;
  std::vector<std::vector<std::wstring>> captionsShown;  // of each version question, in order
};

}  // namespace zarvo::testing
