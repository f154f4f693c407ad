#include "dialogs/nustatymai_forma.h"

#include "dialogs/dialog_window.h"
#include "platform/handler_edge.h"


TNustatymaiForm* NustatymaiForm = nullptr;

namespace {

// The animation slider runs from the slowest pace on the left to the fastest on the right: a
// position p stands for a tick every 100 - p milliseconds, so its 0..99 gives 100..1 ms.
constexpr int SlowestTickInterval = 100;

} // namespace

TNustatymaiForm::TNustatymaiForm(QWidget* parent)
    : ProgramDialog(parent)
{
    setupUi(this);
    SetUpDialogWindow(*this, QSize(299, 238));
    FitTextsToWidths(*this);

    // A slider's valueChanged and a box's toggled fire whenever the value really changes, whether
    // the user or the program changed it.
    connect(GreitisTrackBar, &QSlider::valueChanged, this, AtHandlerEdge(this, &TNustatymaiForm::GreitisTrackBarChange));
    connect(JudejimoGreitisTrackBar, &QSlider::valueChanged, this,
            AtHandlerEdge(this, &TNustatymaiForm::JudejimoGreitisTrackBarChange));
    connect(AprioriCheckBox, &QCheckBox::toggled, this, AtHandlerEdge(this, &TNustatymaiForm::AprioriCheckBoxClick));
    connect(KelioKilpuApkarpymasCheckBox, &QCheckBox::toggled, this,
            AtHandlerEdge(this, &TNustatymaiForm::KelioKilpuApkarpymasCheckBoxClick));
    connect(OKButton, &QPushButton::clicked, this, AtHandlerEdge(this, &TNustatymaiForm::OKButtonClick));
}

// Each control's handler writes back exactly the value set here, so showing changes no setting.
void TNustatymaiForm::ActOn(TMazeWorld& world, TickTimer& timer)
{
    world_ = &world;
    timer_ = &timer;
}

void TNustatymaiForm::FormShow()
{
    CentreOnScreen(*this);
    if (world_ == nullptr)
        return;
    GreitisTrackBar->setValue(SlowestTickInterval - timer_->interval());
    JudejimoGreitisTrackBar->setValue(world_->RunnerSpeed);
    AprioriCheckBox->setChecked(world_->UseApriori);
    KelioKilpuApkarpymasCheckBox->setChecked(world_->UseLoopElimination);
}

void TNustatymaiForm::GreitisTrackBarChange()
{
    // A running timer goes on at the new pace; a stopped one stays stopped.
    if (timer_ != nullptr)
        timer_->setInterval(SlowestTickInterval - GreitisTrackBar->value());
}

void TNustatymaiForm::JudejimoGreitisTrackBarChange()
{
    if (world_ != nullptr)
        world_->RunnerSpeed = JudejimoGreitisTrackBar->value();
}

void TNustatymaiForm::AprioriCheckBoxClick()
{
    if (world_ != nullptr)
        world_->UseApriori = AprioriCheckBox->isChecked();
}

void TNustatymaiForm::KelioKilpuApkarpymasCheckBoxClick()
{
    if (world_ != nullptr)
        world_->UseLoopElimination = KelioKilpuApkarpymasCheckBox->isChecked();
}

void TNustatymaiForm::OKButtonClick()
{
    close();
}
