#include "app/command_line.h"

#include "app/pagrindine_forma.h"
#include "files/maze_text.h"
#include "platform/handler_edge.h"
#include "platform/text_file.h"

#include "project_info.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The parser knows the options and the one argument; each caller runs it.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption language{QStringLiteral("lang"),
                                QStringLiteral("Speak the language CODE (lt, de, en, ...) rather than the "
                                               "user's own."),
                                QStringLiteral("CODE")};
    QCommandLineOption reset{QStringLiteral("reset"),
                             QStringLiteral("Forget the settings remembered from earlier starts (the method, "
                                            "the textures, the speeds, the views, the recent files) and start "
                                            "from the defaults.")};

    Parser()
        : help(parser.addHelpOption())
        , version(parser.addVersionOption())
    {
        parser.addOption(language);
        parser.addOption(reset);
        parser.setApplicationDescription(
            QStringLiteral("Draw a maze and watch a depth-first search find its way through it."));
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("A maze file or a lesson to open at start, as File > Open "
                                                    "would; a lesson opens straight into its search."),
                                     QStringLiteral("[MAZE.txt|LESSON.vlesson]"));
    }
};

} // namespace

void SetProgramNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantrell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTRELL_VERSION));
    // The desktop matches the windows to their launcher and finds the icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTRELL_APP_ID));
}

void AnswerHelpAndVersion(int& argc, char** argv)
{
    // A plain application object for the parser only: the windowed one needs a display, and
    // help and version must answer on any terminal. Qt's own options are still in the command
    // line here, so only a request for help or the version is acted on. The parser's usage line
    // names the program as the first argument does; that is the command's name, not the path
    // it happened to be started by.
    std::vector<char*> arguments(argv, argv + argc);
    char commandName[] = "vantrell";
    if (argc > 0)
        arguments[0] = commandName;
    int count = argc;
    const QCoreApplication reading(count, arguments.data());
    SetProgramNames();
    Parser command;
    command.parser.parse(QCoreApplication::arguments());
    if (command.parser.isSet(command.help) || command.parser.isSet(command.version)
        || command.parser.isSet(QStringLiteral("help-all")))
        command.parser.process(reading); // prints the answer and ends the program
}

CommandLine ReadCommandLine(const QCoreApplication& application)
{
    Parser command;
    command.parser.process(application);
    const QStringList files = command.parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: give at most one maze file or lesson\n",
                     qPrintable(QCoreApplication::applicationName()));
        std::exit(EXIT_FAILURE);
    }
    CommandLine result;
    // The open dialog hands over a full path; a name typed on the command line is made one too.
    if (!files.isEmpty())
        result.mazeFile = QFileInfo(files.first()).absoluteFilePath();
    result.language = command.parser.value(command.language);
    result.reset = command.parser.isSet(command.reset);
    return result;
}

void OpenMazeFromCommandLine(TPagrindineForm& form, const QString& fileName)
{
    AtHandlerEdge(&form, [&fileName](TPagrindineForm* window) {
        // Open passes over a name that is no file without a word, as its dialog offers only
        // files. Reading the name says what is wrong with it, in Open's own words.
        if (!FileExists(fileName))
            LoadFileText(fileName, MaxMazeFileBytes);
        window->FileOpen1Accept(fileName);
    })();
}
