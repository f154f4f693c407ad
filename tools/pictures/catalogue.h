// Every bitmap the program carries, with its resource name, file and bit depth.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace pictures {

struct Bitmap {
    std::string name;    // the resource name, e.g. ID_SIENA_001
    std::string file;    // where it goes, relative to the repository root
    int bitsPerPixel;
    Canvas picture;
};

// The 42 tile and sprite bitmaps in resource order, then the logo.
std::vector<Bitmap> allBitmaps();

} // namespace pictures
