#pragma once
// Client units against window pixels on a form shown at a whole-number scale: every client pixel
// covers scale x scale window pixels.
#include <windows.h>

namespace zarvo::ui {

class Surface;

// The client pixel under a window pixel (negative positions too: a captured mouse may be left of
// or above the window).
POINT ClientPointAt(POINT window, int scale);
// The client pixels that cover any part of a window rectangle.
RECT ClientRectOver(const RECT& window, int scale);
// The window pixels of a client rectangle.
RECT WindowRectOf(const RECT& client, int scale);
// The same for regions; the result is a new region of the caller's.
HRGN ClientRegionOver(HRGN window, int scale);
HRGN WindowRegionOf(HRGN client, int scale);

// Copies a client rectangle of the buffer into the same place of `enlarged`, a surface of the
// buffer's size times scale (made or remade here when it is not), every pixel repeated scale
// times each way, colours as they are. Parts outside the buffer are left out.
void Enlarge(const Surface& buffer, const RECT& client, int scale, Surface& enlarged);

// Puts a client rectangle of the buffer on the window's DC at the scale. Above 1 it goes through
// `enlarged` (see Enlarge): repeating the pixels ourselves and copying them one to one costs a
// fraction of what a stretching blit takes.
void BlitScaled(HDC window, const Surface& buffer, const RECT& client, int scale, Surface& enlarged);

}  // namespace zarvo::ui
