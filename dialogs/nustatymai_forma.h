#pragma once

#include "dialogs/program_dialog.h"
#include "ui_nustatymai_forma.h"

// The program settings: animation speed, movement speed and the two search options. Every
// control writes the main window's setting the moment it changes; there is nothing to confirm.
class TNustatymaiForm : public ProgramDialog, public Ui::TNustatymaiForm {
    Q_OBJECT

public:
    explicit TNustatymaiForm(QWidget* parent = nullptr);

    // Handlers.
    void FormShow() override;
    void GreitisTrackBarChange();
    void JudejimoGreitisTrackBarChange();
    void AprioriCheckBoxClick();
    void KelioKilpuApkarpymasCheckBoxClick();
    void OKButtonClick();

};

extern TNustatymaiForm* NustatymaiForm;
