#include "app/pagrindine_forma.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "platform/application.h"
#include "platform/messages.h"

#include "project_info.h"

#include <QIcon>

#include <exception>

int main(int argc, char* argv[])
{
    try {
        Application application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Vantrell"));
        // The desktop finds the program's entry and icon by its id; the icon it carries is the
        // fallback where no icon theme has it.
        QGuiApplication::setDesktopFileName(QStringLiteral(VANTRELL_APP_ID));
        QApplication::setWindowIcon(
            QIcon::fromTheme(QStringLiteral(VANTRELL_APP_ID), QIcon(QStringLiteral(":/icons/vantrell"))));
        Application::CreateForm(PagrindineForm);
        Application::CreateForm(ApieForma, PagrindineForm);
        Application::CreateForm(TeksturuForm, PagrindineForm);
        Application::CreateForm(NustatymaiForm, PagrindineForm);
        PagrindineForm->show();
        Application::exec();
        delete PagrindineForm; // the dialogs belong to it and go with it
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
