#pragma once
// A catalogue written byte for byte as the CD holds it, opened the way the menu opens it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ansi_ini_file.h"
#include "scratch.h"

namespace zarvo::testing {

class CatalogueTest : public ::testing::Test {
 protected:
  static constexpr const wchar_t* kDrive = L"E:";

  // bytes: the file's content in the edition's code page. The file starts out in the system's
  // code page, as the menu opens it before it knows the edition. Each call writes a file of its
  // own, so no cached copy of an earlier content can answer.
  AnsiIniFile Write(const std::string& bytes) {
    const std::wstring name = L"ZARVO" + std::to_wstring(++written) + L"\\ZARVO95.INI";
    return AnsiIniFile(folder.WriteFile(name, bytes), CP_ACP);
  }

  ScratchFolder folder;
  int written = 0;
};

}  // namespace zarvo::testing
