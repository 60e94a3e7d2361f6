// The main window's answers to the system: AutoPlay, removal of another drive's medium, and the
// poll that waits for an installer to finish (driven through real installs in the launch tests).
#include <windows.h>
#include <dbt.h>
#include <gtest/gtest.h>

#include <vector>

#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo {
namespace {

class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.emplace(app, zarvo::testing::ScratchEnvironment(windows), prompts);
    ASSERT_TRUE(form->FormCreate());
    form->CdId = L"0700";
  }

  ui::Application app;
  testing::ScratchRegistry registry;
  testing::ScratchFolder windows;
  testing::ScriptedPrompts prompts;
  std::optional<TForm1> form;
};

TEST_F(WindowEventsTest, AutoPlayIsCancelledWhileTheMenuRuns) {
  ASSERT_NE(form->QueryCancelAutoPlayMsg, 0u);
  EXPECT_EQ(SendMessageW(form->Handle(), form->QueryCancelAutoPlayMsg, 0, 0), 1);
  EXPECT_EQ(SendMessageW(form->Handle(), RegisterWindowMessageW(L"ZarvoTestMessage"), 0, 0), 0);
}

// Only the removal of the menu's own CD ends the process, with 0; that it ends and saves nothing is
// checked from outside by the end-to-end test.
TEST_F(WindowEventsTest, OnlyTheRemovalOfTheMenusOwnCdEndsTheProcess) {
  ASSERT_EQ(form->CdDrive, L"Z:");
  std::vector<UINT> ends;
  form->EndProcess = [&ends](UINT code) { ends.push_back(code); };
  const auto remove = [this](wchar_t drive) {
    DEV_BROADCAST_VOLUME volume{sizeof volume, DBT_DEVTYP_VOLUME, 0, 1u << (drive - L'A'), DBTF_MEDIA};
    SendMessageW(form->Handle(), WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&volume));
  };
  remove(L'D');
  EXPECT_TRUE(ends.empty());
  remove(L'Z');
  EXPECT_EQ(ends, std::vector<UINT>{0});
}

TEST_F(WindowEventsTest, PollStartsDisabledEveryThreeSeconds) {
  EXPECT_EQ(form->Timer1.Interval(), 3000u);
  EXPECT_FALSE(form->Timer1.Enabled());
}

}  // namespace
}  // namespace zarvo
