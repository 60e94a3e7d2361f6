// Stands in for a game or tool on the sample CD: starts and ends at once with exit code 0, so
// the menu's Run and the tests can start it without anything to close.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
