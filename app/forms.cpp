#include "app/forms.h"

#include "app/pagrindine_forma.h"
#include "app/search_mode.h"
#include "scene/maze_pictures.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "platform/application.h"
#include "platform/handler_edge.h"

void CreateForms()
{
    Application::CreateForm(PagrindineForm);
    Application::CreateForm(ApieForma, PagrindineForm);
    Application::CreateForm(TeksturuForm, PagrindineForm);
    Application::CreateForm(NustatymaiForm, PagrindineForm);
    // The dialogs are handed what they act on, and signal what they cause.
    TPagrindineForm& window = *PagrindineForm;
    SearchMode& search = window.Search();
    NustatymaiForm->ShowSettingsOf([&search] { return search.Settings(); });
    QObject::connect(NustatymaiForm, &TNustatymaiForm::settingsChanged, &search,
                     AtHandlerEdge(&search, &SearchMode::UseSettings));
    const MazePictures& pictures = window.Pictures();
    TeksturuForm->ShowTexturesOf(window.World(), pictures.WallTile, pictures.PathwayTile);
    QObject::connect(TeksturuForm, &TTeksturuForm::texturesChosen, &window,
                     AtHandlerEdge(&window, &TPagrindineForm::TexturesChosen));
}
