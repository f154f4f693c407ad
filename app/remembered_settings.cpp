#include "app/remembered_settings.h"

#include "app/pagrindine_forma.h"
#include "app/picture_zoom.h"
#include "app/race_controller.h"
#include "app/recent_files.h"
#include "app/search_mode.h"
#include "app/search_session.h"
#include "app/search_steps.h"
#include "app/worksheet_printing.h"
#include "search/lesson.h"
#include "search/search_methods.h"

#include "dialogs/race_window.h"
#include "dialogs/search_report.h"
#include "dialogs/search_steps_window.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSizeF>
#include <QWindow>

namespace {

// The keys of the settings file.
constexpr const char* MethodKey_ = "search/method";
constexpr const char* DistanceOrderingKey = "search/distance_ordering";
constexpr const char* LoopEliminationKey = "search/loop_elimination";
constexpr const char* WallTextureKey = "textures/wall";
constexpr const char* PathwayTextureKey = "textures/pathway";
constexpr const char* ReplaySpeedKey = "speed/replay";
constexpr const char* RunnerSpeedKey = "speed/runner";
constexpr const char* ShowSearchKey = "view/show_search";
constexpr const char* ShortestRouteKey = "view/shortest_route";
constexpr const char* NumberCellsKey = "view/number_cells";
constexpr const char* ShowCostsKey = "view/show_costs";
constexpr const char* PredictKey = "view/predict";
constexpr const char* OutlineKey = "view/outline_candidates";
constexpr const char* ZoomKey = "view/zoom";
constexpr const char* LastFolderKey = "files/last_folder";
constexpr const char* RecentFilesKey = "files/recent";
constexpr const char* AnswerKeyKey = "print/answer_key";
constexpr const char* PaperSizeKey = "print/paper_size";
constexpr const char* OrientationKey = "print/orientation";
constexpr const char* PrintFolderKey = "print/file_folder";
constexpr const char* WindowPositionKey = "window/position";
constexpr const char* ReportPositionKey = "window/report_position";
constexpr const char* StepsPositionKey = "window/steps_position";
constexpr const char* RacePositionKey = "window/race_position";

std::optional<QPoint> position(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QPoint)
        return std::nullopt;
    return value.toPoint();
}

// Stores where a window stands, once it has been shown (closed now, it keeps where it stood); a
// window not shown this time leaves what was stored before.
void storePosition(QSettings& settings, const char* key, const QWidget* window)
{
    if (window != nullptr && window->windowHandle() != nullptr)
        settings.setValue(QLatin1String(key), window->pos());
}

// A whole number within [least, most] under the key, or nothing.
std::optional<int> number(const QSettings& settings, const char* key, int least, int most)
{
    if (!settings.contains(QLatin1String(key)))
        return std::nullopt;
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

std::optional<bool> flag(const QSettings& settings, const char* key)
{
    if (!settings.contains(QLatin1String(key)))
        return std::nullopt;
    const QVariant value = settings.value(QLatin1String(key));
    const QString text = value.toString();
    if (text != QLatin1String("true") && text != QLatin1String("false"))
        return std::nullopt;
    return text == QLatin1String("true");
}

} // namespace

std::unique_ptr<QSettings> OpenSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrell"),
                                       QStringLiteral("vantrell"));
}

void RestoreSettings(TPagrindineForm& window, QSettings& settings)
{
    // The search's part is what a lesson sets up: one way of putting it in use.
    Lesson setup;
    if (settings.contains(QLatin1String(MethodKey_)))
        setup.Method = MethodFromKey(settings.value(QLatin1String(MethodKey_)).toString().toStdString());
    setup.DistanceOrdering = flag(settings, DistanceOrderingKey);
    setup.LoopElimination = flag(settings, LoopEliminationKey);
    // What is not remembered stays as it is.
    SearchMode& search = window.Search();
    Lesson inUse;
    search.DescribeSetup(inUse, false);
    const auto replay = number(settings, ReplaySpeedKey, 0, MaxReplaySpeed);
    const auto runner = number(settings, RunnerSpeedKey, MinRunnerSpeed, MaxRunnerSpeed);
    if (replay || runner)
        setup.Speed = LessonSpeed{replay.value_or(inUse.Speed->Replay), runner.value_or(inUse.Speed->Runner)};
    const char* const views[] = {ShowSearchKey, NumberCellsKey, PredictKey, OutlineKey, ShowCostsKey};
    bool anyView = false;
    for (const char* key : views)
        anyView = anyView || flag(settings, key).has_value();
    if (anyView)
        setup.Views = LessonViews{flag(settings, ShowSearchKey).value_or(inUse.Views->ShowSearch), false,
                                  flag(settings, NumberCellsKey).value_or(inUse.Views->NumberCells),
                                  flag(settings, PredictKey).value_or(inUse.Views->PredictSearch),
                                  flag(settings, OutlineKey).value_or(inUse.Views->OutlineCandidates),
                                  flag(settings, ShowCostsKey).value_or(inUse.Views->ShowCosts)};
    search.UseSetup(setup);
    if (const auto shortest = flag(settings, ShortestRouteKey))
        search.SetShortestRouteShown(*shortest);

    const auto wall = number(settings, WallTextureKey, 1, 9);
    const auto pathway = number(settings, PathwayTextureKey, 1, 9);
    if (wall || pathway)
        window.TexturesChosen(wall.value_or(window.World().WallTexture), pathway.value_or(window.World().PathwayTexture));

    if (const QString folder = settings.value(QLatin1String(LastFolderKey)).toString(); !folder.isEmpty())
        window.Recent().SetFolder(folder);
    if (settings.contains(QLatin1String(RecentFilesKey)))
        window.Recent().Set(settings.value(QLatin1String(RecentFilesKey)).toStringList());
    if (const auto answerKey = flag(settings, AnswerKeyKey))
        window.Worksheets().SetAnswerKey(*answerKey);
    WorksheetPrinting::PaperChoice paper;
    // The paper by its size in points and its name: a size Qt knows by that name comes back as
    // that size, any other as a custom one.
    if (const QVariant size = settings.value(QLatin1String(PaperSizeKey)); size.typeId() == QMetaType::QSizeF) {
        const QSizeF points = size.toSizeF();
        if (points.width() >= 36 && points.height() >= 36 && points.width() <= 14400 && points.height() <= 14400)
            paper.Size = QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    }
    if (const QString orientation = settings.value(QLatin1String(OrientationKey)).toString();
        orientation == QLatin1String("portrait"))
        paper.Orientation = QPageLayout::Portrait;
    else if (orientation == QLatin1String("landscape"))
        paper.Orientation = QPageLayout::Landscape;
    paper.FileFolder = settings.value(QLatin1String(PrintFolderKey)).toString();
    window.Worksheets().SetPaper(paper);
    // The zoom before the position: the window grows with it, and the position is that of the
    // grown window. A factor the screen no longer holds is held to the largest it does.
    if (const auto zoom = number(settings, ZoomKey, 1, 64))
        window.Zoom().SetFactor(*zoom);
    if (const auto main = position(settings, WindowPositionKey))
        window.SetRememberedPosition(*main);
    if (const auto report = position(settings, ReportPositionKey))
        window.Session().SetReportPosition(*report);
    if (const auto steps = position(settings, StepsPositionKey))
        window.Steps().SetWindowPosition(*steps);
    if (const auto race = position(settings, RacePositionKey))
        window.Race().SetWindowPosition(*race);
}

void StoreSettings(const TPagrindineForm& window, QSettings& settings)
{
    Lesson inUse;
    window.Search().DescribeSetup(inUse, false);
    settings.setValue(QLatin1String(MethodKey_), QString::fromUtf8(MethodKey(*inUse.Method)));
    settings.setValue(QLatin1String(DistanceOrderingKey), window.World().UseApriori);
    settings.setValue(QLatin1String(LoopEliminationKey), window.World().UseLoopElimination);
    settings.setValue(QLatin1String(WallTextureKey), window.World().WallTexture);
    settings.setValue(QLatin1String(PathwayTextureKey), window.World().PathwayTexture);
    settings.setValue(QLatin1String(ReplaySpeedKey), inUse.Speed->Replay);
    settings.setValue(QLatin1String(RunnerSpeedKey), window.World().RunnerSpeed);
    settings.setValue(QLatin1String(ShowSearchKey), inUse.Views->ShowSearch);
    settings.setValue(QLatin1String(ShortestRouteKey), window.Search().ShortestRouteShown());
    settings.setValue(QLatin1String(NumberCellsKey), inUse.Views->NumberCells);
    settings.setValue(QLatin1String(ShowCostsKey), inUse.Views->ShowCosts);
    settings.setValue(QLatin1String(PredictKey), inUse.Views->PredictSearch);
    settings.setValue(QLatin1String(OutlineKey), inUse.Views->OutlineCandidates);
    if (!window.Recent().Folder().isEmpty())
        settings.setValue(QLatin1String(LastFolderKey), window.Recent().Folder());
    settings.setValue(QLatin1String(RecentFilesKey), window.Recent().Names());
    settings.setValue(QLatin1String(AnswerKeyKey), window.Worksheets().AnswerKey());
    const WorksheetPrinting::PaperChoice& paper = window.Worksheets().Paper();
    if (paper.Size)
        settings.setValue(QLatin1String(PaperSizeKey), paper.Size->size(QPageSize::Point));
    if (paper.Orientation)
        settings.setValue(QLatin1String(OrientationKey), *paper.Orientation == QPageLayout::Landscape
                                                             ? QStringLiteral("landscape")
                                                             : QStringLiteral("portrait"));
    if (!paper.FileFolder.isEmpty())
        settings.setValue(QLatin1String(PrintFolderKey), paper.FileFolder);
    settings.setValue(QLatin1String(ZoomKey), window.Zoom().Factor());
    storePosition(settings, WindowPositionKey, &window);
    storePosition(settings, ReportPositionKey, window.Session().Report());
    storePosition(settings, StepsPositionKey, window.Steps().Window());
    storePosition(settings, RacePositionKey, window.Race().Window());
    settings.sync();
}
