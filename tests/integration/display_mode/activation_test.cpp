// The handlers that FormCreate installs on the application's activation.
#include "display_fixture.h"

namespace zarvo::testing {
namespace {

// The logged calls are compared in order. The two rows with empty lists need opposite reasons: a
// pending language question, and a setting that is off.
TEST_F(DisplayModeTest, BecomingActiveReentersFullScreenOnlyWhenChosenAndNoLanguageQuestion) {
  const struct {
    bool fullScreen;
    bool languageQuestion;
    Calls calls;
  } cases[] = {
      {true, false, {"create", "level 19", "mode 640x480x16"}},
      {true, true, {}},
      {false, false, {}},
  };
  // Starts from inactive, so that the first activation in the loop is a real change.
  app.ActivationChanged(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fullScreen ? (c.languageQuestion ? "question" : "full screen") : "windowed");
    // Without an object, entering full screen has to begin with "create"; the next test keeps its
    // object and sees no such call.
    form->DirectDrawObject.reset();
    TakeCalls();
    form->FullScreen = c.fullScreen;
    form->LanguageQuestion = c.languageQuestion;
    app.ActivationChanged(true);
    EXPECT_EQ(log.calls, c.calls);
    app.ActivationChanged(false);  // back to inactive for the next case
  }
}

TEST_F(DisplayModeTest, BecomingInactiveSuspendsFullScreenAndComingBackResumesIt) {
  EnterFullScreen();
  app.ActivationChanged(false);
  EXPECT_EQ(TakeCalls(), (Calls{"level 8", "restore"}));
  EXPECT_TRUE(form->Minimized());
  // The setting survives the suspension, and that is what makes the return go back to full screen.
  EXPECT_TRUE(form->FullScreen);
  app.ActivationChanged(true);
  EXPECT_EQ(TakeCalls(), (Calls{"level 19", "mode 640x480x16"}));
  EXPECT_FALSE(form->Minimized());
  EXPECT_TRUE(form->FullScreen);
}

TEST_F(DisplayModeTest, BecomingInactiveWhileWindowedChangesNothing) {
  app.ActivationChanged(false);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_FALSE(form->Minimized());
}

TEST_F(DisplayModeTest, FailureOnComingBackTurnsTheSettingOff) {
  app.ActivationChanged(false);
  // Set while inactive, so the attempt happens on activation.
  form->FullScreen = true;
  log.refused = {"mode 640x480x16"};
  app.ActivationChanged(true);
  EXPECT_EQ(prompts.shown, Errors(kMainFailure));
  EXPECT_FALSE(form->FullScreen);
  // A second round trip would fail the same way if it were tried again.
  app.ActivationChanged(false);
  app.ActivationChanged(true);
  EXPECT_EQ(prompts.shown.size(), 1u) << "asked once: the setting is off now";
}

}  // namespace
}  // namespace zarvo::testing
