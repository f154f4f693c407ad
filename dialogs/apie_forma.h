#pragma once

#include "platform/image_list.h"
#include "dialogs/program_dialog.h"
#include "ui_apie_forma.h"
#include <QTimer>

#include <cstdint>
#include <memory>

// The About box: the program's name and description, the running character, the maker's logo,
// and links to the maker's web site and e-mail address.
class TApieForma : public ProgramDialog, public Ui::TApieForma {
    Q_OBJECT

public:
    explicit TApieForma(QWidget* parent = nullptr);
    ~TApieForma() override;

    // Handlers.
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void ApieTimerTimer();
    void OKButtonClick();
    void EmailLabelClick();
    void wwwLabelClick();

    // Animates the character while the box is visible: one frame every 100 ms.
    QTimer* ApieTimer = nullptr;

    std::unique_ptr<ImageList> BigRunnerSprites; // the four big running frames, 101 x 80
    std::int32_t BigRunnerFrame = 0;             // the frame the next tick draws, 0 to 3

private:
    // The dialog's own colour, behind the character (a Windows dialog calls it button face).
    QColor buttonFace() const;
};

extern TApieForma* ApieForma;
