// First cut: the calls exist so that the unpacking window builds against them; reading the
// archive through libarchive follows.
#include "install/rar_library.h"

namespace zarvo {

RarHandle RAROpenArchive(RAROpenArchiveData* data) {
  data->OpenResult = kRarEOpen;
  return nullptr;
}
int RARCloseArchive(RarHandle) { return kRarSuccess; }
int RARReadHeader(RarHandle, RARHeaderData*) { return kRarEndArchive; }
int RARProcessFile(RarHandle, int, const wchar_t*, const wchar_t*) { return kRarEOpen; }
void RARSetProcessDataProc(RarHandle, RarProcessDataProc) {}
void RARSetPassword(RarHandle, const wchar_t*) {}

}  // namespace zarvo
