#pragma once

#include "dialogs/program_dialog.h"
#include "maze/maze_world.h"
#include "platform/tick_timer.h"
#include "ui_nustatymai_forma.h"

// The program settings: animation speed, movement speed and the two search options. It is handed
// the world and the timer it acts on; every control writes its setting the moment it changes;
// there is nothing to confirm.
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

    // The settings it shows and changes: the world's, and the animation timer's pace.
    void ActOn(TMazeWorld& world, TickTimer& timer);

private:
    TMazeWorld* world_ = nullptr;
    TickTimer* timer_ = nullptr;
};

extern TNustatymaiForm* NustatymaiForm;
