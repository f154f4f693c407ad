#include "contact_sheet.h"

#include "palette.h"
#include "pixel_font.h"
#include "textures.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace pictures {

namespace {

constexpr int SheetWidth = 1720;
constexpr int Margin = 24;
constexpr int Gap = 16;
constexpr int Zoom = 4;
const Rgb Background{156, 158, 160};
const Rgb Ink{24, 26, 30};
const Rgb Heading{255, 255, 255};

struct Item {
    Canvas picture;
    std::string label;
    // Borrowed, not owned; null means that the whole rectangle is painted.
    const Mask* transparent = nullptr; // pixels outside it show the sheet
};

struct Section {
    std::string title;
    std::vector<Item> items;
};

// Lays the sections out top to bottom, items left to right; draw is false for the measuring pass.
int layOut(const std::vector<Section>& sections, Canvas* sheet)
{
    int y = Margin;
    if (sheet)
        drawText(*sheet, Margin, y, "VANTRELL PICTURES", Heading, 3);
    // The sheet's title is drawn at scale 3, so its seven font rows take 21 pixels.
    y += 7 * 3 + Gap;
    for (const Section& s : sections) {
        y += 8;
        if (sheet) {
            drawText(*sheet, Margin, y, s.title, Heading, 2);
            sheet->fillRect(Margin, y + 17, SheetWidth - 2 * Margin, 1, Heading);
        }
        // The heading takes 14 rows and its rule lies on row 17, which leaves 8 empty rows between
        // the rule and the pictures.
        y += 14 + 12;
        int x = Margin;
        int rowHeight = 0;
        for (const Item& item : s.items) {
            // A label can be wider than its picture, so the wider of the two sets the column and
            // neighbouring labels don't run together.
            const int w = std::max(item.picture.width(), textWidth(item.label));
            const int h = item.picture.height() + 4 + 7;
            // The first item of a row is never wrapped: one wider than the sheet would otherwise
            // only leave an empty row above itself.
            if (x > Margin && x + w > SheetWidth - Margin) {
                x = Margin;
                y += rowHeight + Gap;
                rowHeight = 0;
            }
            if (sheet) {
                for (int j = 0; j < item.picture.height(); ++j)
                    for (int i = 0; i < item.picture.width(); ++i)
                        if (!item.transparent || item.transparent->at(i, j))
                            sheet->set(x + i, y + j, item.picture.at(i, j));
                drawText(*sheet, x, y + item.picture.height() + 4, item.label, Ink);
            }
            x += w + Gap;
            rowHeight = std::max(rowHeight, h);
        }
        y += rowHeight + Gap;
    }
    // The last section has already added a Gap below itself; exchanging it for Margin makes the
    // bottom border equal to the top one.
    return y + Margin - Gap;
}

// A corner of a maze made of one wall and one pathway kind, with the runner and the carrot on
// it, the way the program composes them.
Canvas mazeCorner(const Canvas& wall, const Canvas& path, const Canvas& runner, const Canvas& carrot)
{
    static const char* const Plan[] = {"#####", "#...#", "#.#..", "#.#.#"};
    Canvas c(5 * TileSize, 4 * TileSize);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            c.blit(Plan[row][col] == '#' ? wall : path, col * TileSize, row * TileSize);
    const Rgb key = colours::SpriteKey;
    // Starts 15 pixels above its tile and so overlaps the open tile over it; Plan must keep both
    // of those cells as pathway.
    c.blit(carrot, 3 * TileSize, 2 * TileSize - 15, &key);
    c.blit(runner, 1 * TileSize, 2 * TileSize, &key);
    return c;
}

} // namespace

Canvas drawContactSheet(const std::vector<Bitmap>& bitmaps, const std::vector<Icon>& icons)
{
    std::vector<Section> sections{{"WALLS", {}},   {"PATHWAYS", {}},   {"TILES TOGETHER, 2X", {}},
                                  {"GROUNDS: SAND 2, MUD 3, WATER 5", {}},
                                  {"RUNNING", {}}, {"SPINNING", {}},   {"CARROT", {}},
                                  {"BIG RUNNING", {}}, {"LOGO", {}}, {"ICON: VANTRELL.ICO 4X, PNG SIZES 1X", {}}};
    // The section of a bitmap by how its name begins; any other is the logo.
    const std::pair<const char*, std::size_t> sectionsByPrefix[] = {
        {"ID_SIENA", 0}, {"ID_TAKAS", 1}, {"ID_DIRVA", 3}, {"ID_SMALL_TIVVEL_RUNNING", 4},
        {"ID_SMALL_TIVVEL_SPINNING", 5}, {"ID_MORKIUKAS", 6}, {"ID_BIG", 7}};
    auto sectionFor = [&](const std::string& name) -> Section& {
        for (const auto& [prefix, section] : sectionsByPrefix)
            if (name.rfind(prefix, 0) == 0)
                return sections[section];
        return sections[8];
    };
    auto find = [&](const std::string& name) -> const Canvas& {
        return std::find_if(bitmaps.begin(), bitmaps.end(), [&](const Bitmap& b) { return b.name == name; })->picture;
    };
    for (const Bitmap& b : bitmaps)
        sectionFor(b.name).items.push_back({b.picture.scaled(Zoom), b.name == "logo" ? "LOGO.BMP" : b.name});
    for (int n = 1; n <= 9; ++n) {
        const std::string digit = std::to_string(n);
        sections[2].items.push_back({mazeCorner(find("ID_SIENA_00" + digit), find("ID_TAKAS_00" + digit),
                                                find("ID_SMALL_TIVVEL_RUNNING_001"), find("ID_MORKIUKAS_001"))
                                         .scaled(2),
                                     "TEXTURE " + digit});
    }
    std::vector<Mask> zoomedMasks;
    zoomedMasks.reserve(icons.size() + 1);
    for (const Icon& icon : icons) {
        if (icon.picture.width() != 32)
            continue;
        Mask m(32 * Zoom, 32 * Zoom);
        for (int y = 0; y < 32 * Zoom; ++y)
            for (int x = 0; x < 32 * Zoom; ++x)
                m.set(x, y, icon.opaque.at(x / Zoom, y / Zoom));
        zoomedMasks.push_back(m);
        sections[9].items.push_back({icon.picture.scaled(Zoom), "ICO 32", &zoomedMasks.back()});
    }
    for (const Icon& icon : icons)
        sections[9].items.push_back({icon.picture, std::to_string(icon.picture.width()), &icon.opaque});

    Canvas sheet(SheetWidth, layOut(sections, nullptr), Background);
    layOut(sections, &sheet);
    return sheet;
}

} // namespace pictures
