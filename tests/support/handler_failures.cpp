// No exception may cross a window procedure, so a throwing handler is caught there and the program
// shows the error to the user. In a test that would go unseen and the test would pass on what was
// set before the throw: here every such error fails the running test instead.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "platform/files.h"
#include "ui/window_host.h"

namespace {

std::wstring Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const zarvo::FileError& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return std::wstring(e.what(), e.what() + std::char_traits<char>::length(e.what()));
  } catch (...) {
    return L"an exception of an unknown type";
  }
}

class HandlerFailures final : public testing::Environment {
 public:
  void SetUp() override {
    zarvo::ui::SetHandlerErrorReport(
        [](const std::exception_ptr& error) { ADD_FAILURE() << "a message handler threw: " << Describe(error); });
  }
};

const testing::Environment* const kRegistered = testing::AddGlobalTestEnvironment(new HandlerFailures);

}  // namespace
