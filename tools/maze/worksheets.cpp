#include "worksheets.h"

#include "platform/file_replacement.h"
#include "platform/languages.h"
#include "project_info.h"
#include "scene/worksheet.h"
#include "search/farthest_cells.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Makes maze number `index` of the class set, hands its sheet's content to `draw` and forgets the
// maze again: only one maze of a set is ever held, however many the set has. The same seed, size
// and shares give the same maze, so a maze made again for its answer key is the one its worksheet
// showed. Returns what went wrong, or nothing.
template <typename Draw>
std::string withClassMaze(const MazeRecipe& first, const WorksheetRequest& request, std::int32_t index, Draw draw)
{
    MazeRecipe recipe = first;
    recipe.Seed = first.Seed + static_cast<std::uint64_t>(index);
    const auto world = std::make_unique<TMazeWorld>();
    if (!GenerateMaze(*world, recipe))
        return "there is not enough memory for the maze";
    WorksheetContent content{*world,  request.Start,  request.Goal,
                             QString(), recipe,       request.Method,
                             request.DistanceOrdering, request.LoopElimination, QString()};
    if (request.Start) {
        for (const auto& [cell, what] : {std::pair{*request.Start, "the start"}, std::pair{*request.Goal, "the goal"}})
            if (std::string problem = CellProblem(*world, cell, what, recipe.Seed); !problem.empty())
                return problem;
    } else if (const auto ends = FarthestOpenCells(*world)) {
        content.Start = ends->first;
        content.Goal = ends->second;
    } else {
        return "the maze of seed " + std::to_string(recipe.Seed) + " has no pathway cell in the part the search covers";
    }
    draw(content);
    return {};
}

} // namespace

// Qt starts only here: the maze text and the lessons need none of it.
int VantrellMazeWriteWorksheets(const MazeRecipe& first, const WorksheetRequest& request)
{
    // Paper needs no screen: without a platform named, Qt draws offscreen, and a tool run over
    // ssh or from a script works as it does at the desk.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "vantrell-maze";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    // The sheets speak the window's language; the tool's own messages stay English.
    const QString language = QString::fromLocal8Bit(request.Language.c_str());
    if (!SpeakLanguage(application, language) && !language.isEmpty()
        && QLocale(language).language() != QLocale::English)
        std::cerr << "vantrell-maze: warning: there is no translation for the language " << request.Language
                  << "; the sheets are in English\n";

    const QString fileName = QString::fromLocal8Bit(request.File.c_str());
    if (!IsReplaceableFile(fileName))
        return Fail("cannot write the worksheets to " + request.File + ": it is not a regular file");

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(QPageLayout(QPageSize(request.Letter ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Vantrell worksheets"));
    writer.setCreator(QStringLiteral("vantrell-maze " VANTRELL_VERSION));
    QPainter painter;
    if (!painter.begin(&writer))
        return Fail("cannot start the PDF");

    // Each maze is made, drawn and forgotten in turn: the worksheets first, then, when asked, the
    // answer keys, each from its maze made again.
    for (std::int32_t i = 0; i < request.Count; ++i)
        if (const std::string problem = withClassMaze(first, request, i, [&](const WorksheetContent& content) {
                if (i > 0)
                    writer.newPage();
                PrintWorksheet(writer, content, false);
            });
            !problem.empty())
            return Fail(problem);
    for (std::int32_t i = 0; request.Answers && i < request.Count; ++i)
        if (const std::string problem = withClassMaze(first, request, i, [&](const WorksheetContent& content) {
                writer.newPage();
                PrintAnswerKey(writer, content);
            });
            !problem.empty())
            return Fail(problem);
    if (!painter.end())
        return Fail("cannot finish the PDF");

    try {
        ReplaceFileContents(fileName, std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.size())));
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
    return 0;
}
