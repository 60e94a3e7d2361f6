#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/menu_font.h"

namespace zarvo {
namespace {

// A memory DC with a font of the given face selected; reports what GDI made of it.
class FontProbe {
 public:
  FontProbe(const wchar_t* face, BYTE charset, int weight = FW_NORMAL) : dc_(CreateCompatibleDC(nullptr)) {
    font_ = CreateFontW(-12, 0, 0, 0, weight, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    previous_ = SelectObject(dc_, font_);
  }
  ~FontProbe() {
    SelectObject(dc_, previous_);
    DeleteObject(font_);
    DeleteDC(dc_);
  }
  FontProbe(const FontProbe&) = delete;
  FontProbe& operator=(const FontProbe&) = delete;

  std::wstring Face() const {
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc_, LF_FACESIZE, face);
    return face;
  }

  // Whether GDI drew the face from a real bold member rather than emboldening the regular one.
  bool RealBold() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    wchar_t full[LF_FULLFACESIZE] = {};
    const DWORD size = GetOutlineTextMetricsW(dc_, 0, nullptr);
    std::vector<BYTE> outline(size);
    if (size == 0 || !GetOutlineTextMetricsW(dc_, size, reinterpret_cast<OUTLINETEXTMETRICW*>(outline.data())))
      return false;
    const auto* otm = reinterpret_cast<const OUTLINETEXTMETRICW*>(outline.data());
    lstrcpynW(full, reinterpret_cast<const wchar_t*>(outline.data() + reinterpret_cast<size_t>(otm->otmpFullName)),
              LF_FULLFACESIZE);
    // Wine reports the unique name here ("... Bold: Version 2.37"), Windows the full name.
    return metrics.tmWeight == FW_BOLD && std::wstring(full).rfind(L"Zarvo CD Medium Bold", 0) == 0;
  }

  // The letters of text that the font has no glyph for.
  std::wstring Missing(const std::wstring& text) const {
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc_, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring missing;
    for (size_t i = 0; i < text.size(); ++i) {
      if (glyphs[i] == 0xFFFF) missing += text[i];
    }
    return missing;
  }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

TEST(MenuFont, RegistersTheMenuFaceForThisProcess) {
  ASSERT_TRUE(RegisterMenuFont(GetModuleHandleW(nullptr)));
  EXPECT_TRUE(RegisterMenuFont(GetModuleHandleW(nullptr)));  // again: nothing changes
  {
    FontProbe probe(L"Zarvo CD Medium", EASTEUROPE_CHARSET);
    EXPECT_EQ(probe.Face(), L"Zarvo CD Medium");
    EXPECT_EQ(probe.Missing(L"ěščřžýáíéůúĚŠČŘŽÝÁÍÉŮÚďťňĎŤŇ"), L"");
    EXPECT_EQ(probe.Missing(L"ığşİĞŞçöüÇÖÜ"), L"");
    EXPECT_EQ(probe.Missing(L"ăâîşţĂÂÎŞŢ"), L"");
  }
  {
    FontProbe turkish(L"Zarvo CD Medium", TURKISH_CHARSET);
    EXPECT_EQ(turkish.Face(), L"Zarvo CD Medium");
  }
  // Wine keeps a memory font listed after RemoveFontMemResourceEx, so the release is not
  // observable here; it only has to leave the way open for a new registration.
  ReleaseMenuFont();
  EXPECT_TRUE(RegisterMenuFont(GetModuleHandleW(nullptr)));
  ReleaseMenuFont();
}

TEST(MenuFont, BoldCaptionsUseTheRealBoldFace) {
  ASSERT_TRUE(RegisterMenuFont(GetModuleHandleW(nullptr)));
  FontProbe bold(L"Zarvo CD Medium", EASTEUROPE_CHARSET, FW_BOLD);
  EXPECT_TRUE(bold.RealBold());
  FontProbe regular(L"Zarvo CD Medium", EASTEUROPE_CHARSET);
  EXPECT_FALSE(regular.RealBold());
}

TEST(MenuFont, FailsWithoutTheFontResource) {
  // A module that carries no font resource: the system's own gdi32.
  EXPECT_FALSE(RegisterMenuFont(GetModuleHandleW(L"gdi32.dll")));
}

}  // namespace
}  // namespace zarvo
