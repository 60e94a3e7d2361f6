/*
 * Pins down which of three description texts a language number gets under each rule, and which
 * marks a flags value gives a demo and a full version. Both tests call plain functions and share
 * no state.
 */
#include "browser/detail_rules.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(DetailRules, DescriptionExceptionsOfTrailersAndReaders) {
  const std::wstring english = L"en", local = L"local", slovak = L"sk";
  const Descriptions texts{english, local, slovak};
  const struct {
    DescriptionRule rule;
    int language;
    const wchar_t* text;  // nullptr: left unchanged
  } cases[] = {
      {DescriptionRule::Trailers, 0, L"en"},    {DescriptionRule::Trailers, 4, L"local"},
      {DescriptionRule::Trailers, 6, L"local"}, {DescriptionRule::Trailers, 7, nullptr},
      {DescriptionRule::Readers, 1, L"local"},  {DescriptionRule::Readers, 4, L"sk"},
      {DescriptionRule::Readers, 0, nullptr},   {DescriptionRule::Readers, 2, nullptr},
      {DescriptionRule::Usual, 4, L"sk"},       {DescriptionRule::Usual, -1, nullptr},
  };
  for (const auto& c : cases) {
    // The three texts differ, so the result names its source: language 4 gets "local" for Trailers
    // but "sk" for Readers and Usual.
    const auto text = DescriptionFor(c.language, texts, c.rule);
    if (c.text == nullptr) {
      EXPECT_FALSE(text) << int(c.rule) << "/" << c.language;
    } else {
      // An empty result turns into "?", which matches no expected text and so fails as a readable
      // mismatch.
      EXPECT_EQ(text.value_or(L"?"), c.text) << int(c.rule) << "/" << c.language;
    }
  }
}

TEST(DetailRules, FullVersionsDropTheDemoOnlyMarks) {
  EXPECT_EQ(DemoFlagMarks(4).accelerator, AcceleratorMark::Unplayable);
  EXPECT_EQ(FullFlagMarks(4).accelerator, AcceleratorMark::None);
  EXPECT_EQ(DemoFlagMarks(5).accelerator, AcceleratorMark::DosOnly);
  EXPECT_EQ(FullFlagMarks(5).accelerator, AcceleratorMark::None);
  EXPECT_TRUE(DemoFlagMarks(13).czech && DemoFlagMarks(13).network);
  EXPECT_FALSE(FullFlagMarks(13).czech || FullFlagMarks(13).network);
}

}  // namespace
}  // namespace zarvo
