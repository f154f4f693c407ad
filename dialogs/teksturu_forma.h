#pragma once

#include "dialogs/program_dialog.h"
#include "maze/maze_world.h"
#include "ui_teksturu_forma.h"

#include <QImage>

#include <array>
#include <cstdint>

// The choice of wall and pathway textures: nine clickable thumbnails of each on two pages and a
// preview of the chosen pair. It is shown where the textures in use are; clicks change only the
// dialog; "OK" tells the choice (texturesChosen), "Cancel" and the close button leave it as it
// was.
class TTeksturuForm : public ProgramDialog, public Ui::TTeksturuForm {
    Q_OBJECT

public:
    explicit TTeksturuForm(QWidget* parent = nullptr);

    // Handlers.
    void FormShow() override;
    void Siena1ImageClick();
    void Siena2ImageClick();
    void Siena3ImageClick();
    void Siena4ImageClick();
    void Siena5ImageClick();
    void Siena6ImageClick();
    void Siena7ImageClick();
    void Siena8ImageClick();
    void Siena9ImageClick();
    void Kelias1ImageClick();
    void Kelias2ImageClick();
    void Kelias3ImageClick();
    void Kelias4ImageClick();
    void Kelias5ImageClick();
    void Kelias6ImageClick();
    void Kelias7ImageClick();
    void Kelias8ImageClick();
    void Kelias9ImageClick();
    void OKButtonClick();
    void CancelButtonClick();

    // Where the textures in use are, which each showing starts from: the world's texture numbers
    // and the tiles loaded for them.
    void ShowTexturesOf(const TMazeWorld& world, const QImage& wallTile, const QImage& pathwayTile);

    // The wall and pathway texture numbers "OK" applies: those of the thumbnails last clicked.
    // Each showing starts them from the numbers in use, so they always match the previews and an
    // "OK" without a click keeps the textures. Before the first showing both are 0, which the
    // main window takes as texture 1.
    std::int32_t ChosenWallTexture = 0;
    std::int32_t ChosenPathwayTexture = 0;

signals:
    // "OK": these textures are to be used.
    void texturesChosen(std::int32_t wallTexture, std::int32_t pathwayTexture);

private:
    const TMazeWorld* world_ = nullptr;
    const QImage* wallTile_ = nullptr;
    const QImage* pathwayTile_ = nullptr;

    // Thumbnail N of a page is element N - 1.
    std::array<PictureBox*, 9> wallImages() const;
    std::array<PictureBox*, 9> pathwayImages() const;

    void wallImageClick(std::int32_t number);
    void pathwayImageClick(std::int32_t number);
};

extern TTeksturuForm* TeksturuForm;
