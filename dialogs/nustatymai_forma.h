#pragma once

#include "ui_nustatymai_forma.h"

#include <QDialog>

// The program settings: animation speed, movement speed and the two search options. Every
// control writes the main window's setting the moment it changes; there is nothing to confirm.
class TNustatymaiForm : public QDialog, public Ui::TNustatymaiForm {
    Q_OBJECT

public:
    explicit TNustatymaiForm(QWidget* parent = nullptr);

    // Shows the dialog without making it modal, or brings it to the front when it is shown.
    void Show();

    // Handlers.
    void FormShow();
    void GreitisTrackBarChange();
    void JudejimoGreitisTrackBarChange();
    void AprioriCheckBoxClick();
    void KelioKilpuApkarpymasCheckBoxClick();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

extern TNustatymaiForm* NustatymaiForm;
