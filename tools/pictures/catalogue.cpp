#include "catalogue.h"

#include "carrot.h"
#include "character.h"
#include "logo.h"
#include "textures.h"

#include <cstdio>

namespace pictures {

namespace {

std::string numbered(const char* prefix, int n)
{
    // snprintf cuts off anything beyond the buffer. The number is zero-padded to three digits, so
    // 1 ends in _001.
    char name[64];
    std::snprintf(name, sizeof name, "%s_%03d", prefix, n);
    return name;
}

Bitmap bitmap(std::string name, int bits, Canvas picture)
{
    // The path must be built before name is moved from in the return.
    std::string file = "resources/bitmaps/" + name + ".bmp";
    return {std::move(name), std::move(file), bits, std::move(picture)};
}

} // namespace

std::vector<Bitmap> allBitmaps()
{
    std::vector<Bitmap> all;
    for (int n = 1; n <= 9; ++n)
        all.push_back(bitmap(numbered("ID_SIENA", n), n == 1 ? 24 : 8, drawWall(n)));
    for (int n = 1; n <= 9; ++n) {
        const bool trueColour = n == 3 || n == 4 || n == 8 || n == 9;
        all.push_back(bitmap(numbered("ID_TAKAS", n), trueColour ? 24 : 8, drawPathway(n)));
    }
    for (int cost : {2, 3, 5})
        all.push_back(bitmap(numbered("ID_DIRVA", cost), 24, drawGround(cost)));
    for (int k = 0; k < 4; ++k)
        all.push_back(bitmap(numbered("ID_SMALL_TIVVEL_RUNNING", k + 1), 24, drawSmallRunning(k)));
    for (int k = 0; k < 9; ++k)
        all.push_back(bitmap(numbered("ID_SMALL_TIVVEL_SPINNING", k + 1), 24, drawSpinning(k)));
    for (int k = 0; k < CarrotFrames; ++k)
        all.push_back(bitmap(numbered("ID_MORKIUKAS", k + 1), 24, drawCarrot(k)));
    for (int k = 0; k < 4; ++k)
        all.push_back(bitmap(numbered("ID_BIG_TIVVEL_RUNNING", k + 1), 24, drawBigRunning(k)));
    all.push_back({"logo", "resources/logo.bmp", 4, drawLogo()});
    return all;
}

} // namespace pictures
