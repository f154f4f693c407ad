#include "app/forms.h"

#include "app/pagrindine_forma.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "platform/application.h"

void CreateForms()
{
    Application::CreateForm(PagrindineForm);
    Application::CreateForm(ApieForma, PagrindineForm);
    Application::CreateForm(TeksturuForm, PagrindineForm);
    Application::CreateForm(NustatymaiForm, PagrindineForm);
    PagrindineForm->AttachDialogs(*ApieForma, *TeksturuForm, *NustatymaiForm);
}
