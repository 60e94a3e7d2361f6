// How many of the sample CD's list names, headings and texts fit their boxes, in each of the six
// languages, with the menu face and with each candidate face named on the command line:
//   font_fit.exe "Family" regular.ttf bold.ttf ["Family" regular.ttf bold.ttf]...
// Every page of the language's menu is opened and every item selected as the program does it;
// each distinct caption of a box is counted once. A one-line caption is counted twice: once by
// its width (GetTextExtentPoint32 against the box's width), once by whether its letters show
// whole, their descenders and accents included (the label's own measure).
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "browser_session.h"

namespace {

struct Counts {
  int wide = 0;  // the width fits
  int fit = 0;   // every letter shows whole
  int all = 0;
};

// The caption as drawn: "&&" shows one "&", a lone "&" only underlines.
std::wstring Shown(const std::wstring& caption) {
  std::wstring shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

bool WidthFits(const zarvo::ui::Label& label) {
  if (label.WordWrap()) return label.CaptionFits();
  static HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, zarvo::ui::CachedFont(label.Font()));
  const std::wstring shown = Shown(label.Caption());
  SIZE size{};
  GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
  return size.cx <= label.Width();
}

struct Tally {
  Counts names, headings, texts;
  std::set<std::tuple<const void*, std::wstring>> seen;
  std::vector<std::wstring> textsCut;  // the texts that do not show whole

  void Add(Counts& counts, const zarvo::ui::Label& label) {
    if (label.Caption().empty() || !seen.emplace(&label, label.Caption()).second) return;
    ++counts.all;
    counts.wide += WidthFits(label);
    counts.fit += label.CaptionFits();
    if (&counts == &texts && !label.CaptionFits()) textsCut.push_back(label.Caption());
  }
};

std::vector<zarvo::ui::Label*> MeasuredLabels(zarvo::TForm1& form) {
  std::vector<zarvo::ui::Label*> labels{&form.DemoNameLabel, &form.FirmLabel, &form.UpdatesVersionLabel,
                                        &form.TextLabel};
  for (int row = 1; row <= 15; ++row) labels.push_back(&form.DemosLabel[row]);
  return labels;
}

void UseFace(zarvo::TForm1& form, const std::wstring& face) {
  for (zarvo::ui::Label* label : MeasuredLabels(form)) {
    zarvo::ui::Font font = label->Font();
    font.Name = face;
    label->SetFont(font);
  }
}

// Every item of every page in the menu of the display language, selected one after the other.
Tally Count(zarvo::TForm1& form, int language) {
  form.DisplayLanguage = language;
  form.ChangeLanguage();
  Tally tally;
  for (int k = 1; k <= form.MenuCount; ++k) {
    form.MainButtonClick(k);
    const int count = form.AssignTempNumber(form.CurrentPage);
    for (int n = 1; n <= count; ++n) {
      form.SelectedItem = n;
      form.ListTop = n > 15 ? n - 14 : 1;
      form.FillList();
      form.PageSelect();
      tally.Add(tally.names, form.DemosLabel[n - form.ListTop + 1]);
      tally.Add(tally.headings, form.DemoNameLabel);
      tally.Add(tally.headings, form.FirmLabel);
      if (form.UpdatesVersionLabel.Visible()) tally.Add(tally.texts, form.UpdatesVersionLabel);
      tally.Add(tally.texts, form.TextLabel);
    }
  }
  return tally;
}

void PrintRow(const std::wstring& face, int language, const Tally& tally) {
  const auto share = [](int n, const Counts& c) { return std::to_wstring(n) + L"/" + std::to_wstring(c.all); };
  std::wprintf(L"| %ls | %d | %ls | %ls | %ls | %ls | %ls |\n", face.c_str(), language,
               share(tally.names.wide, tally.names).c_str(), share(tally.names.fit, tally.names).c_str(),
               share(tally.headings.wide, tally.headings).c_str(), share(tally.headings.fit, tally.headings).c_str(),
               share(tally.texts.fit, tally.texts).c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::wstring> faces{L"Zarvo CD Medium"};
  for (int i = 1; i + 2 < argc; i += 3) {
    for (int file = i + 1; file <= i + 2; ++file) {
      if (AddFontResourceExW(argv[file], FR_PRIVATE, nullptr) == 0) {
        std::fwprintf(stderr, L"cannot load the font file %ls\n", argv[file]);
        return 1;
      }
    }
    faces.push_back(argv[i]);
  }
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  zarvo::TForm1& form = *session.form;
  std::wprintf(
      L"| face | language | names, width | names, whole | headings, "
      L"width | headings, whole | texts, whole |\n"
      L"|---|---|---|---|---|---|---|\n");
  for (const std::wstring& face : faces) {
    UseFace(form, face);
    for (int language = 0; language <= 5; ++language) {
      const Tally tally = Count(form, language);
      PrintRow(face, language, tally);
      for (const std::wstring& text : tally.textsCut)
        std::fwprintf(stderr, L"%ls, language %d, not whole: %ls\n", face.c_str(), language, text.c_str());
    }
  }
  return 0;
}
