#pragma once
// How the system spells a folder, for comparing folders whatever way a path names them.
#include <string>
#include <vector>

namespace zarvo {

// Upper-cased, folded spellings of a folder (see FoldFolderSpelling): as named, made full and with
// short names made long, and, when the folder exists, where it really lies (links and junctions
// followed). Empty for an empty path.
std::vector<std::wstring> FolderForms(const std::wstring& path);

}  // namespace zarvo
