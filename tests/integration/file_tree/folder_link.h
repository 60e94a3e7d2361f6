#pragma once
// A folder link for one test. Wine's own links (the user's Documents, Desktop, ... point into the
// Linux home folder) are Unix symbolic links, and Wine's CreateSymbolicLinkW makes nothing, so
// under Wine the link is made the same way Wine makes its own: with the Unix ln.
#include <string>

namespace zarvo::testing {

class FolderLink {
 public:
  FolderLink(const std::wstring& link, const std::wstring& target);
  ~FolderLink();
  FolderLink(const FolderLink&) = delete;
  FolderLink& operator=(const FolderLink&) = delete;

  // Whether the link exists and the system reports it as one.
  bool Made() const;

 private:
  std::wstring link_;
};

}  // namespace zarvo::testing
