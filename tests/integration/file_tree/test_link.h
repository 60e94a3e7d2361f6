#pragma once
// A link for one test, pointing wherever the test says. Wine's own links (the user's Documents,
// Desktop, ... point into the Linux home folder) are Unix symbolic links, and Wine's
// CreateSymbolicLinkW makes nothing, so under Wine a file or folder link is made the way Wine
// makes its own: with the Unix ln. A junction is made with the system's own call, which Wine 8
// refuses (ERROR_NOT_SUPPORTED): Made() then says so.
#include <string>

namespace zarvo::testing {

enum class LinkKind { File, Folder, Junction };

class TestLink {
 public:
  TestLink(LinkKind kind, const std::wstring& link, const std::wstring& target);
  ~TestLink();
  TestLink(const TestLink&) = delete;
  TestLink& operator=(const TestLink&) = delete;

  // Whether the link exists and leads elsewhere.
  bool Made() const;
  // Whether the system removes it as a link (Windows' links, not Wine's Unix links).
  bool RemovableAsLink() const;
  const std::wstring& Path() const { return link_; }

 private:
  std::wstring link_;
};

}  // namespace zarvo::testing
