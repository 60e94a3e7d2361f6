#pragma once
// Every message box and question of the program goes through here, so tests can script the
// answers and see what the user would have been told.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace zarvo {

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual void Inform(const std::wstring& text) = 0;
  virtual void Error(const std::wstring& text) = 0;
  // Yes/No; true for Yes.
  virtual bool Confirm(const std::wstring& text) = 0;
  // A plain box with OK and no icon.
  virtual void Plain(const std::wstring& text) = 0;
  // A question with one button per caption; the 1-based number of the button pressed, or a
  // number outside 1..captions.size() when the question was closed without one.
  virtual int ChooseVersion(const std::wstring& question, const std::vector<std::wstring>& captions) = 0;
};

// Message boxes captioned with the application title, owned by the active window.
class MessageBoxPrompts final : public Prompts {
 public:
  explicit MessageBoxPrompts(std::function<std::wstring()> title) : title_(std::move(title)) {}
  void Inform(const std::wstring& text) override;
  void Error(const std::wstring& text) override;
  bool Confirm(const std::wstring& text) override;
  void Plain(const std::wstring& text) override;
  int ChooseVersion(const std::wstring& question, const std::vector<std::wstring>& captions) override;

 private:
  int Show(const std::wstring& text, UINT style);
  std::function<std::wstring()> title_;
};

}  // namespace zarvo
