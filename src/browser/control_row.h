#pragma once
// A numbered row of like controls (list rows, menu buttons), created in order so they stack in
// order, and addressed from 1 as the window's code counts them.
#include <memory>
#include <vector>

namespace zarvo::ui {
class Form;
}

namespace zarvo {

template <class C, int N>
class ControlRow {
 public:
  explicit ControlRow(ui::Form& owner) {
    for (int k = 0; k < N; ++k) items_.push_back(std::make_unique<C>(owner));
  }
  C& operator[](int k) { return *items_.at(k - 1); }
  const C& operator[](int k) const { return *items_.at(k - 1); }
  static constexpr int Count() { return N; }

 private:
  std::vector<std::unique_ptr<C>> items_;
};

}  // namespace zarvo
