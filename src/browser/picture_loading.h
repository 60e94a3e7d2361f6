#pragma once
// Picture files into bitmaps the window can draw: BMP files as they are, JPEG files decoded at
// the scale the caller chooses. A file that is missing or cannot be read throws an error that
// names it; the window's error report shows it to the user.
#include <string>

#include "platform/jpeg_decoder.h"
#include "ui/surface.h"

namespace zarvo {

ui::Surface SurfaceFromImage(const DecodedImage& image);
ui::Surface LoadJpegPicture(const std::wstring& path, const JpegScaleChoice& choose);
ui::Surface LoadBitmapPicture(const std::wstring& path);

}  // namespace zarvo
