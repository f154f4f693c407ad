// One picture with all the art at four times its size, grouped and labelled, for review.
#pragma once

#include "canvas.h"
#include "catalogue.h"
#include "icon.h"

#include <vector>

namespace pictures {

Canvas drawContactSheet(const std::vector<Bitmap>& bitmaps, const std::vector<Icon>& icons);

} // namespace pictures
