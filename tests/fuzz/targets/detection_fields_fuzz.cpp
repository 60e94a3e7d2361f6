// The catalogue fields that detection takes apart: program alternatives ("file:label" lists),
// command lines whose program folder is wanted, configuration-file references and folders.
#include "core/text_helpers.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zarvo::fuzz::Require;
  zarvo::fuzz::FuzzInput input(data, size);
  const uint8_t existing = input.Byte();  // which candidate programs exist, one bit each
  const std::wstring gameName = input.Text();
  const std::wstring command = input.Text();
  const std::wstring folder = input.Rest();

  for (const std::wstring& entry : zarvo::SplitList(gameName)) {
    const std::wstring program = zarvo::CutAfterExtension(zarvo::BeforeColon(entry));
    Require(program.size() <= entry.size());
  }
  int asked = 0;
  const std::wstring dir =
      zarvo::GetCommandDir(command, [&](const std::wstring&) { return ((existing >> (asked++ % 8)) & 1) != 0; });
  Require(command.empty() ? dir.empty() : !dir.empty());

  const std::wstring withSlash = zarvo::AddBackslash(folder);
  Require(folder.empty() || withSlash.back() == L'\\');
  const std::wstring parent = zarvo::ParentDir(folder);
  Require(parent.size() < folder.size() || folder.empty());
  const std::wstring part = zarvo::FolderPart(folder);
  Require(folder.compare(0, part.size(), part) == 0);
  zarvo::UpperCase(folder);
  zarvo::ReplaceFirstPercentOne(folder, command);
  return 0;
}
