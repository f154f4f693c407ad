#include "app/command_line.h"
#include "app/forms.h"
#include "platform/languages.h"
#include "app/pagrindine_forma.h"
#include "app/remembered_settings.h"
#include "platform/application.h"
#include "platform/messages.h"

#include "project_info.h"

#include <QIcon>
#include <QTimer>

#include <exception>

int main(int argc, char* argv[])
{
    AnswerHelpAndVersion(argc, argv);
    try {
        Application application(argc, argv);
        SetProgramNames();
        const CommandLine commandLine = ReadCommandLine(application);
        SpeakLanguage(application, commandLine.language);
        // The icon it carries is the fallback where no icon theme has the program's icon.
        QApplication::setWindowIcon(
            QIcon::fromTheme(QStringLiteral(VANTRELL_APP_ID), QIcon(QStringLiteral(":/icons/vantrell"))));
        CreateForms();
        // What earlier starts remembered, unless the command line asks to forget it.
        const std::unique_ptr<QSettings> settings = OpenSettings();
        if (commandLine.reset)
            settings->clear();
        else
            RestoreSettings(*PagrindineForm, *settings);
        PagrindineForm->show();
        // A maze named on the command line opens once the window is up, exactly as File > Open
        // would open it; a failure shows in the error box like any handler's, over the empty maze.
        if (!commandLine.mazeFile.isEmpty())
            QTimer::singleShot(0, PagrindineForm,
                               [name = commandLine.mazeFile] { OpenMazeFromCommandLine(*PagrindineForm, name); });
        Application::exec();
        StoreSettings(*PagrindineForm, *settings);
        delete PagrindineForm; // the dialogs belong to it and go with it
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
