#pragma once
// Whether the system has any printer to print on.
namespace zarvo {

bool PrinterInstalled();

}  // namespace zarvo
