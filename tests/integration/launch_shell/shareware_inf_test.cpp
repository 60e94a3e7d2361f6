// The Shareware page's INF files go to the shell's install verb, which Wine's own setup functions
// perform: the INF's AddReg lands in the registry. This needs the machine's real file types and
// registry, so the test runs alone.
#include <gtest/gtest.h>

#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "platform/registry.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo {
namespace {

// The INF text in Offer spells this path out by hand, so the two must change together. The whole
// tree is deleted before and after the test.
const wchar_t kTraceKey[] = L"Software\\Zarvo Kit Test";

// Polls the registry because the install may still be running when InstallShareware returns. A
// timeout of 2000 gives 21 reads with 20 sleeps between them, and a timeout of 0 still reads once.
bool TraceAppears(const std::wstring& name, DWORD timeoutMs) {
  for (DWORD waited = 0;; waited += 100) {
    if (!ReadRegistryString(HKEY_CURRENT_USER, std::wstring(kTraceKey) + L"\\" + name, L"Installed").empty())
      return true;
    if (waited >= timeoutMs) return false;
    Sleep(100);
  }
}

class SharewareInfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.emplace(app, testing::ScratchEnvironment(windows), prompts);
    ASSERT_TRUE(form->FormCreate());
    form->CdDrive = cd.Path().substr(0, cd.Path().size() - 1);
    form->CurrentPage = kSharewarePage;
    form->SelectedItem = 1;
    // A trace left by an aborted run would otherwise pass for a fresh install.
    RegDeleteTreeW(HKEY_CURRENT_USER, kTraceKey);
  }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTraceKey); }

  // Fills entry 1, the one SetUp selects. The trace name is narrowed character by character, so it
  // must be plain ASCII. The value written is "1" because TraceAppears takes an empty string for
  // no trace.
  void Offer(const std::wstring& infName, const std::wstring& traceName) {
    CatalogueItem& item = Entry(form->ShareTable, 1);
    item.InstallDir = L"Font Pack";
    item.InstallName = infName;
    cd.WriteFile(L"Shareware\\Font Pack\\" + infName,
                 "[Version]\r\nSignature=\"$CHICAGO$\"\r\n\r\n[DefaultInstall]\r\nAddReg=Kit.AddReg\r\n\r\n"
                 "[Kit.AddReg]\r\nHKCU,\"Software\\Zarvo Kit Test\\" +
                     std::string(traceName.begin(), traceName.end()) + "\",\"Installed\",,\"1\"\r\n");
  }

  ui::Application app;
  testing::ScratchFolder windows, cd;
  testing::ScriptedPrompts prompts;
  // Built in SetUp and declared last, so it is destroyed before the application and prompts it was
  // given.
  std::optional<TForm1> form;
};

// The two rounds use separate trace names, so a late write from the first cannot satisfy the
// second. The negative check costs its full two seconds, while the positive one ends as soon as
// the value appears.
TEST_F(SharewareInfTest, CapitalInfIsInstalledByTheShellAndALowerCaseOneIsStartedAsAProgram) {
  Offer(L"fonts.inf", L"lower");
  form->InstallShareware();
  EXPECT_FALSE(TraceAppears(L"lower", 2000)) << "a lower-case .inf is no install-verb case";

  Offer(L"FONTS.INF", L"upper");
  form->InstallShareware();
  EXPECT_TRUE(TraceAppears(L"upper", 15000)) << "the INF's AddReg did not run";
}

}  // namespace
}  // namespace zarvo
