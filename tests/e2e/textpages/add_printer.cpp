// Installs a PostScript printer in the Wine prefix whose jobs go to a file, and makes it the
// default printer, as a user's printer would be. Used by the printing end-to-end test.
//   add_printer <PPD file> <output file>
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: add_printer <PPD file> <output file>\n");
    return 2;
  }
  const wchar_t* name = L"Zarvo Test Printer";
  wchar_t driverDir[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(driverDir), sizeof driverDir, &needed))
    return 3;
  const std::wstring ppd = std::wstring(driverDir) + L"\\ZARVOTST.PPD";
  if (!CopyFileW(argv[1], ppd.c_str(), FALSE)) return 4;

  DRIVER_INFO_3W driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<wchar_t*>(name);
  driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
  driver.pDataFile = const_cast<wchar_t*>(ppd.c_str());
  driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
  if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES)) {
    std::fprintf(stderr, "AddPrinterDriverEx: %lu\n", GetLastError());
    return 5;
  }
  PRINTER_INFO_2W printer{};
  printer.pPrinterName = const_cast<wchar_t*>(name);
  printer.pPortName = argv[2];
  printer.pDriverName = const_cast<wchar_t*>(name);
  printer.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
  printer.pDatatype = const_cast<wchar_t*>(L"RAW");
  printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE handle = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
  if (handle == nullptr) {
    std::fprintf(stderr, "AddPrinter: %lu\n", GetLastError());
    return 6;
  }
  ClosePrinter(handle);
  if (!SetDefaultPrinterW(name)) return 7;
  return 0;
}
