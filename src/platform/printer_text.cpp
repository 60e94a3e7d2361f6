/*
 * Prints lines of text through GDI on the printer that winspool names as the default. The name
 * opens a device context, and the text font must be selected before the metrics are taken, as line
 * height and page breaks come from them. The document then runs from StartDocW through its pages
 * to EndDoc, or to AbortDoc when a page call fails.
 */
#include "platform/printer_text.h"

#include <windows.h>
#include <winspool.h>

#include "platform/system_function.h"

namespace zarvo {
namespace {

// The first call only asks for the size, which counts the closing null: a five-letter name gives
// 6, and 6 - 1 keeps the five letters. An empty result stands for every failure.
std::wstring DefaultPrinter() {
  const auto defaultPrinter = SystemFunction<decltype(GetDefaultPrinterW)>(L"winspool.drv", "GetDefaultPrinterW");
  if (defaultPrinter == nullptr) return L"";
  DWORD size = 0;
  defaultPrinter(nullptr, &size);
  if (size == 0) return L"";
  std::wstring name(size, L'\0');
  if (!defaultPrinter(name.data(), &size)) return L"";
  name.resize(size > 0 ? size - 1 : 0);
  return name;
}

class PrinterDc {
 public:
  explicit PrinterDc(const std::wstring& printer) : dc_(CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr)) {}
  ~PrinterDc() {
    // A font still selected into a device context must not be deleted, so the previous one goes
    // back first.
    if (font_ != nullptr) {
      SelectObject(dc_, previous_);
      DeleteObject(font_);
    }
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  PrinterDc(const PrinterDc&) = delete;
  PrinterDc& operator=(const PrinterDc&) = delete;

  HDC Get() const { return dc_; }
  // A fixed-pitch face of 10 points, as a plain text printout uses.
  void SelectTextFont() {
    // A negative height sets the character height without internal leading: at 600 dots per inch,
    // 10 * 600 / 72 rounds to 83.
    font_ = CreateFontW(-MulDiv(10, GetDeviceCaps(dc_, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        FIXED_PITCH | FF_MODERN, L"Courier New");
    previous_ = SelectObject(dc_, font_);
  }

 private:
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace

bool PrintPlainText(const std::wstring& documentName, const std::vector<std::wstring>& lines) {
  const std::wstring printer = DefaultPrinter();
  if (printer.empty()) return false;
  PrinterDc dc(printer);
  if (dc.Get() == nullptr) return false;
  dc.SelectTextFont();
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.Get(), &metrics);
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  const int pageHeight = GetDeviceCaps(dc.Get(), VERTRES);

  DOCINFOW document{};
  document.cbSize = sizeof(document);
  document.lpszDocName = documentName.c_str();
  if (StartDocW(dc.Get(), &document) <= 0) return false;
  bool printed = StartPage(dc.Get()) > 0;
  int y = 0;
  for (const std::wstring& line : lines) {
    if (!printed) break;
    // With a line height of 50 and a page height of 3300, the 66th line starts at 3250 and still
    // fits; the 67th opens a new page.
    if (y + lineHeight > pageHeight) {
      printed = EndPage(dc.Get()) > 0 && StartPage(dc.Get()) > 0;
      y = 0;
    }
    TabbedTextOutW(dc.Get(), 0, y, line.c_str(), static_cast<int>(line.size()), 0, nullptr, 0);
    y += lineHeight;
  }
  if (printed) printed = EndPage(dc.Get()) > 0;
  if (!printed) {
    AbortDoc(dc.Get());
    return false;
  }
  return EndDoc(dc.Get()) > 0;
}

}  // namespace zarvo
