/*
 * Assembles the window's frame as polylines for a given menu length and middle layout, and keeps
 * each result for later repaints. FrameLines looks the layout up in its map and, on a miss, has
 * MadeFrameLines join the fixed head lines, the separators computed from the menu count and the
 * fixed tail lines, in that order. The map is shared by all callers and has no lock, so calls must
 * not overlap on different threads.
 */
#include "browser/frame_lines.h"

#include <map>
#include <utility>

namespace zarvo {
namespace {

// Normal lines appear only while no long text is shown, LongText lines only while one is.
enum class When { Always, Normal, LongText };

struct FixedLine {
  When when;
  Polyline points;
};

// The lines before the menu's separators, and those after them.
const std::vector<FixedLine>& HeadLines() {
  static const std::vector<FixedLine> lines = {
      {When::Always, {{593, 1}, {593, 19}}},
      {When::Always, {{593, 19}, {622, 19}, {622, 42}, {564, 42}, {564, 30}}},
      {When::Always, {{593, 19}, {564, 19}, {564, 32}}},
      {When::Always, {{564, 31}, {335, 31}}},
      {When::Always, {{335, 31}, {96, 31}}},
      {When::Always, {{96, 31}, {96, 57}}},
      {When::Always, {{96, 57}, {16, 57}, {16, 340}, {188, 340}}},
      {When::Always, {{96, 57}, {188, 57}}},
      {When::Always, {{188, 57}, {188, 480}}},
      {When::Always, {{172, 57}, {172, 340}}},
      {When::Always, {{172, 71}, {188, 71}}},
      {When::Always, {{172, 324}, {188, 324}}},
      {When::Always, {{335, 31}, {335, 59}, {371, 59}}},
      {When::Always, {{371, 59}, {586, 59}, {586, 80}}},
      {When::Always, {{640, 80}, {506, 80}, {506, 334}}},
      {When::Always, {{506, 350}, {506, 480}}},
  };
  return lines;
}

// The two layouts frame the middle differently, but in both a line at height 427 runs left from x
// 581, where the vertical line under the menu ends. A change to that point must be made here and
// in MadeFrameLines.
const std::vector<FixedLine>& TailLines() {
  static const std::vector<FixedLine> lines = {
      {When::Normal, {{218, 424}, {39, 424}}},
      {When::Normal, {{463, 473}, {218, 473}, {218, 365}, {463, 365}, {463, 473}}},
      {When::Normal, {{581, 427}, {463, 427}}},
      {When::LongText, {{210, 424}, {39, 424}}},
      {When::LongText, {{470, 77}, {485, 77}, {485, 470}, {238, 470}}},
      {When::LongText, {{581, 427}, {485, 427}}},
      {When::LongText, {{371, 77}, {210, 77}, {210, 470}, {241, 470}}},
      {When::Always, {{39, 424}, {39, 440}}},
      {When::Always, {{0, 440}, {82, 440}, {82, 480}}},
      {When::Always, {{371, 59}, {371, 77}}},
      {When::Always, {{370, 77}, {470, 77}}},
      {When::Normal, {{371, 77}, {238, 77}, {238, 259}}},
      {When::Normal, {{470, 77}, {470, 258}}},
      {When::Normal, {{470, 258}, {470, 310}}},
      {When::Normal, {{470, 259}, {401, 259}}},
      {When::Normal, {{384, 259}, {384, 281}}},
      {When::Normal, {{401, 259}, {244, 259}}},
      {When::Normal, {{238, 259}, {244, 259}}},
      {When::Normal, {{244, 259}, {244, 343}}},
  };
  return lines;
}

void AddLines(std::vector<Polyline>& out, const std::vector<FixedLine>& lines, bool longText) {
  for (const FixedLine& line : lines) {
    // For a Normal line the inner comparison is false, so it is kept when longText is false too;
    // for a LongText line it is true and needs longText.
    if (line.when == When::Always || (line.when == When::LongText) == longText) out.push_back(line.points);
  }
}

std::vector<Polyline> MadeFrameLines(int menuCount, bool longText) {
  std::vector<Polyline> lines;
  AddLines(lines, HeadLines(), longText);
  // A separator under every menu entry, also under those past the eleventh button.
  for (int k = 1; k <= menuCount; ++k) lines.push_back({{506, 80 + 21 * k}, {640, 80 + 21 * k}});
  // Joins the last separator to the tail lines: 11 entries put that separator at 80 + 21 * 11 =
  // 311, so this line runs from 311 to 427. With no entries it starts at 80.
  lines.push_back({{581, 80 + 21 * menuCount}, {581, 427}});
  AddLines(lines, TailLines(), longText);
  return lines;
}

}  // namespace

// The returned reference stays valid while other layouts are added, because a std::map does not
// move its elements and nothing here erases them.
const std::vector<Polyline>& FrameLines(int menuCount, bool longText) {
  // Every repaint draws them, and there are only a few layouts.
  static std::map<std::pair<int, bool>, std::vector<Polyline>> made;
  const std::pair key{menuCount, longText};
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, MadeFrameLines(menuCount, longText)).first;
  return found->second;
}

}  // namespace zarvo
