#pragma once
// The menu face "Zarvo CD Medium", carried in the program's resources and registered for this
// process only, so nothing is installed on the user's system.
#include <windows.h>

namespace zarvo {

// Registers the font resource "ZARVOFONT" of module; true when the face can now be used. A second
// call while the font is registered changes nothing and succeeds.
bool RegisterMenuFont(HINSTANCE module);
// Removes the registration again (nothing happens when there is none).
void ReleaseMenuFont();

}  // namespace zarvo
