#include "dialogs/teksturu_forma.h"

#include "dialogs/dialog_window.h"
#include "platform/handler_edge.h"
#include "platform/resource_bitmap.h"
#include "scene/maze_scene.h"


// Null until code elsewhere assigns it; the constructor does not register the new dialog here.
TTeksturuForm* TeksturuForm = nullptr;

namespace {

using Handler = void (TTeksturuForm::*)();

// The click handlers of thumbnails 1 to 9: the wall's and the pathway's of each number.
struct ImageHandlers {
    Handler Wall;
    Handler Pathway;
};
constexpr std::array<ImageHandlers, 9> HandlersByNumber = {{
    {&TTeksturuForm::Siena1ImageClick, &TTeksturuForm::Kelias1ImageClick},
    {&TTeksturuForm::Siena2ImageClick, &TTeksturuForm::Kelias2ImageClick},
    {&TTeksturuForm::Siena3ImageClick, &TTeksturuForm::Kelias3ImageClick},
    {&TTeksturuForm::Siena4ImageClick, &TTeksturuForm::Kelias4ImageClick},
    {&TTeksturuForm::Siena5ImageClick, &TTeksturuForm::Kelias5ImageClick},
    {&TTeksturuForm::Siena6ImageClick, &TTeksturuForm::Kelias6ImageClick},
    {&TTeksturuForm::Siena7ImageClick, &TTeksturuForm::Kelias7ImageClick},
    {&TTeksturuForm::Siena8ImageClick, &TTeksturuForm::Kelias8ImageClick},
    {&TTeksturuForm::Siena9ImageClick, &TTeksturuForm::Kelias9ImageClick}}};

} // namespace

TTeksturuForm::TTeksturuForm(QWidget* parent)
    : ProgramDialog(parent)
{
    setupUi(this);
    SetUpDialogWindow(*this, QSize(231, 326));
    FitTextsToWidths(*this);

    // The thumbnails are loaded this once; the previews stay empty until the first showing.
    const auto pathways = pathwayImages();
    const auto walls = wallImages();
    for (std::int32_t number = 1; number <= 9; ++number)
        pathways[number - 1]->Assign(LoadBitmapResource(PathwayTextureName(number)));
    for (std::int32_t number = 1; number <= 9; ++number)
        walls[number - 1]->Assign(LoadBitmapResource(WallTextureName(number)));
    for (PictureBox* image : pathways)
        image->setCursor(Qt::PointingHandCursor);
    for (PictureBox* image : walls)
        image->setCursor(Qt::PointingHandCursor);

    for (std::size_t i = 0; i < walls.size(); ++i) {
        connect(walls[i], &PictureBox::clicked, this, AtHandlerEdge(this, HandlersByNumber[i].Wall));
        connect(pathways[i], &PictureBox::clicked, this, AtHandlerEdge(this, HandlersByNumber[i].Pathway));
    }
    connect(OKButton, &QPushButton::clicked, this, AtHandlerEdge(this, &TTeksturuForm::OKButtonClick));
    connect(CancelButton, &QPushButton::clicked, this, AtHandlerEdge(this, &TTeksturuForm::CancelButtonClick));
}

std::array<PictureBox*, 9> TTeksturuForm::wallImages() const
{
    return {Siena1Image, Siena2Image, Siena3Image, Siena4Image, Siena5Image,
            Siena6Image, Siena7Image, Siena8Image, Siena9Image};
}

std::array<PictureBox*, 9> TTeksturuForm::pathwayImages() const
{
    return {Kelias1Image, Kelias2Image, Kelias3Image, Kelias4Image, Kelias5Image,
            Kelias6Image, Kelias7Image, Kelias8Image, Kelias9Image};
}

// Each showing begins with the textures in use in the maze, in the numbers and the previews alike.
void TTeksturuForm::FormShow()
{
    CentreOnScreen(*this);
    // One check covers all three pointers, since ShowTexturesOf sets them together.
    if (world_ == nullptr)
        return;
    // Overwrites whatever clicks a cancelled showing left behind.
    ChosenWallTexture = world_->WallTexture;
    ChosenPathwayTexture = world_->PathwayTexture;
    PasirinktaSienaImage->Assign(*wallTile_);
    PasirinktasKeliasImage->Assign(*pathwayTile_);
}

// Keeps only addresses, so the world and both images must outlive every later showing; a temporary
// image must not be passed. Nothing is refreshed until the next FormShow.
void TTeksturuForm::ShowTexturesOf(const TMazeWorld& world, const QImage& wallTile, const QImage& pathwayTile)
{
    world_ = &world;
    wallTile_ = &wallTile;
    pathwayTile_ = &pathwayTile;
}

// The number must be 1 to 9, as it is used unchecked to index the array.
void TTeksturuForm::wallImageClick(std::int32_t number)
{
    ChosenWallTexture = number;
    PasirinktaSienaImage->Assign(wallImages()[number - 1]->Picture());
}

void TTeksturuForm::pathwayImageClick(std::int32_t number)
{
    ChosenPathwayTexture = number;
    PasirinktasKeliasImage->Assign(pathwayImages()[number - 1]->Picture());
}

void TTeksturuForm::Siena1ImageClick() { wallImageClick(1); }
void TTeksturuForm::Siena2ImageClick() { wallImageClick(2); }
void TTeksturuForm::Siena3ImageClick() { wallImageClick(3); }
void TTeksturuForm::Siena4ImageClick() { wallImageClick(4); }
void TTeksturuForm::Siena5ImageClick() { wallImageClick(5); }
void TTeksturuForm::Siena6ImageClick() { wallImageClick(6); }
void TTeksturuForm::Siena7ImageClick() { wallImageClick(7); }
void TTeksturuForm::Siena8ImageClick() { wallImageClick(8); }
void TTeksturuForm::Siena9ImageClick() { wallImageClick(9); }
void TTeksturuForm::Kelias1ImageClick() { pathwayImageClick(1); }
void TTeksturuForm::Kelias2ImageClick() { pathwayImageClick(2); }
void TTeksturuForm::Kelias3ImageClick() { pathwayImageClick(3); }
void TTeksturuForm::Kelias4ImageClick() { pathwayImageClick(4); }
void TTeksturuForm::Kelias5ImageClick() { pathwayImageClick(5); }
void TTeksturuForm::Kelias6ImageClick() { pathwayImageClick(6); }
void TTeksturuForm::Kelias7ImageClick() { pathwayImageClick(7); }
void TTeksturuForm::Kelias8ImageClick() { pathwayImageClick(8); }
void TTeksturuForm::Kelias9ImageClick() { pathwayImageClick(9); }

// Both numbers are sent even if only one or neither changed, and directly connected receivers run
// before the dialog closes.
void TTeksturuForm::OKButtonClick()
{
    emit texturesChosen(ChosenWallTexture, ChosenPathwayTexture);
    close();
}

// The chosen numbers keep the abandoned clicks until the next showing, so they count as a decision
// only when the signal delivers them.
void TTeksturuForm::CancelButtonClick()
{
    close();
}
