#pragma once
// Which program of an item to start when its GameName offers several versions, and where the
// version question's dialog puts its parts.
#include <functional>
#include <string>
#include <vector>

namespace zarvo {

// GameName is one program ("GAME.EXE -window"), or a list: "FILE:label;FILE:label" asks which
// installed version to start (labels up to 50 characters), "FILE:FILE" starts the first
// installed one. installed(file) says whether a file is in the item's folder; choose(labels)
// returns the 1-based choice and is asked only for two or more installed versions. Empty when
// nothing is left to start.
std::wstring ChooseProgram(const std::wstring& gameName, const std::function<bool(const std::wstring&)>& installed,
                           const std::function<int(const std::vector<std::wstring>&)>& choose);

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

struct VersionDialogLayout {
  int clientWidth = 0, clientHeight = 0;
  int left = 0, top = 0;  // of the whole window on the screen
  Box message;
  std::vector<Box> buttons;
};

struct VersionDialogMetrics {
  int charWidth = 0, charHeight = 0;        // average letter width and the font's height
  int questionWidth = 0, questionHeight = 0;  // word-wrapped within half the screen
  int buttonCount = 0;
  int screenWidth = 0, screenHeight = 0;
  int frameWidth = 0, frameHeight = 0;      // what the border and caption add to the client size
};

// Margins, spacing and button sizes in dialog units of the font: the dialog grows with the
// question and the number of versions, and sits in the middle of the screen.
VersionDialogLayout LayOutVersionDialog(const VersionDialogMetrics& m);

}  // namespace zarvo
