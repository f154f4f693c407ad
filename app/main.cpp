#include "app/pagrindine_forma.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "platform/application.h"
#include "platform/messages.h"

#include <exception>

int main(int argc, char* argv[])
{
    try {
        Application application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Vantrell"));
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
