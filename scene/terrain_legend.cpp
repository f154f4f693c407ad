#include "scene/terrain_legend.h"

#include "maze/terrain.h"
#include "scene/maze_scene.h"
#include "scene/replay_painting.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int Margin = 8;
constexpr int LineHeight = 15;
constexpr int Swatch = 11;
constexpr int SwatchIndent = 17;
constexpr int CornerMargin = 6;

QString groundName(Ground ground)
{
    switch (ground) {
    case Ground::Sand: return QCoreApplication::translate("TerrainLegend", "Sand %1");
    case Ground::Mud: return QCoreApplication::translate("TerrainLegend", "Mud %1");
    case Ground::Water: return QCoreApplication::translate("TerrainLegend", "Water %1");
    case Ground::Grass: break;
    }
    return QCoreApplication::translate("TerrainLegend", "Grass %1");
}

} // namespace

TerrainLegend::TerrainLegend(const QImage& pathwayTile)
    : pathwayKey_(pathwayTile.cacheKey())
{
    const QString heading = QCoreApplication::translate("TerrainLegend", "Cost of a step");
    std::array<QString, AllGrounds.size()> lines;
    for (std::size_t i = 0; i < AllGrounds.size(); ++i)
        lines[i] = groundName(AllGrounds[i]).arg(static_cast<int>(AllGrounds[i]));
    const QFontMetrics metrics(ReplayLegendFont());
    int width = metrics.horizontalAdvance(heading);
    for (const QString& line : lines)
        width = std::max(width, SwatchIndent + metrics.horizontalAdvance(line));
    const QSize size(width + 2 * Margin, 6 + LineHeight * static_cast<int>(1 + lines.size()) + 5);

    picture_ = LegendBox(size);
    QPainter painter(&picture_);
    painter.setFont(ReplayLegendFont());
    int top = 6;
    const auto text = [&](int left, const QString& line) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, top, size.width() - left - Margin, LineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
    };
    text(Margin, heading);
    top += LineHeight;
    for (std::size_t i = 0; i < AllGrounds.size(); ++i) {
        // A swatch cut from the tile's middle, where its pattern shows best.
        const QRect box(Margin, top + 2, Swatch, Swatch);
        const QImage& tile = PathwayTileOf(AllGrounds[i], pathwayTile);
        painter.drawImage(box.topLeft(), tile, QRect((tile.width() - Swatch) / 2, (tile.height() - Swatch) / 2, Swatch, Swatch));
        painter.setPen(QColor(60, 60, 60));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(-1, -1, 0, 0));
        text(Margin + SwatchIndent, lines[i]);
        top += LineHeight;
    }
}

void TerrainLegend::Draw(QPainter& painter, QPoint at) const
{
    painter.drawImage(at, picture_);
}

QRect PlaceTerrainLegend(const TMazeWorld& world, const QRect& visible, QSize legend, const std::vector<QRect>& keepClear)
{
    const QRect corners[4] = {
        {{visible.right() - CornerMargin - legend.width() + 1, visible.bottom() - CornerMargin - legend.height() + 1}, legend},
        {{visible.left() + CornerMargin, visible.bottom() - CornerMargin - legend.height() + 1}, legend},
        {{visible.right() - CornerMargin - legend.width() + 1, visible.top() + CornerMargin}, legend},
        {{visible.left() + CornerMargin, visible.top() + CornerMargin}, legend},
    };
    const auto pathwaysUnder = [&](const QRect& area) {
        const std::int32_t cell = world.CellSize;
        int count = 0;
        for (std::int32_t x = std::max(0, area.left() / cell); x <= area.right() / cell && x < world.GridWidth; ++x)
            for (std::int32_t y = std::max(0, area.top() / cell); y <= area.bottom() / cell && y < world.GridHeight; ++y)
                count += world.MazeGrid[x][y] != 1 ? 1 : 0;
        return count;
    };
    const auto clear = [&](const QRect& area) {
        return std::none_of(keepClear.begin(), keepClear.end(), [&](const QRect& kept) { return kept.intersects(area); });
    };
    const bool anyClear = std::any_of(std::begin(corners), std::end(corners), clear);
    QRect best;
    int fewest = std::numeric_limits<int>::max();
    for (const QRect& corner : corners) {
        if (anyClear && !clear(corner))
            continue;
        if (const int covered = pathwaysUnder(corner); covered < fewest) {
            fewest = covered;
            best = corner;
        }
    }
    return best;
}
