#pragma once
// A main window on the test display whose CD is a scratch folder, with the kit program's trace
// switched on, for starting programs, documents and installers for real.
#include "../browser/browser_fixture.h"
#include "kit_support.h"

namespace zarvo::testing {

class LaunchTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    // Paths are joined by plain concatenation, so a folder serves as the CD drive.
    form.CdDrive = cd.Path().substr(0, cd.Path().size() - 1);
  }

  // The runs of the kit program once at least `count` have started and every one has ended.
  std::vector<KitRun> EndedRuns(size_t count) {
    EXPECT_TRUE(trace.AllEnded(count));
    return trace.Runs();
  }

  ScratchFolder games, cd;
  KitTrace trace;
};

}  // namespace zarvo::testing
