#include "dialogs/nustatymai_forma.h"

#include "dialogs/dialog_window.h"
#include "platform/handler_edge.h"

#include <utility>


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

// Each control's handler hands back exactly the value set here, so showing changes no setting.
void TNustatymaiForm::ShowSettingsOf(std::function<ProgramSettings()> inUse)
{
    inUse_ = std::move(inUse);
}

void TNustatymaiForm::FormShow()
{
    CentreOnScreen(*this);
    if (!inUse_)
        return;
    const ProgramSettings settings = inUse_();
    GreitisTrackBar->setValue(SlowestTickInterval - settings.TickInterval);
    JudejimoGreitisTrackBar->setValue(settings.RunnerSpeed);
    AprioriCheckBox->setChecked(settings.UseApriori);
    KelioKilpuApkarpymasCheckBox->setChecked(settings.UseLoopElimination);
}

template <typename Change>
void TNustatymaiForm::change(Change&& setting)
{
    if (!inUse_)
        return;
    ProgramSettings settings = inUse_();
    setting(settings);
    emit settingsChanged(settings);
}

void TNustatymaiForm::GreitisTrackBarChange()
{
    // A running timer goes on at the new pace; a stopped one stays stopped.
    change([this](ProgramSettings& settings) { settings.TickInterval = SlowestTickInterval - GreitisTrackBar->value(); });
}

void TNustatymaiForm::JudejimoGreitisTrackBarChange()
{
    change([this](ProgramSettings& settings) { settings.RunnerSpeed = JudejimoGreitisTrackBar->value(); });
}

void TNustatymaiForm::AprioriCheckBoxClick()
{
    change([this](ProgramSettings& settings) { settings.UseApriori = AprioriCheckBox->isChecked(); });
}

void TNustatymaiForm::KelioKilpuApkarpymasCheckBoxClick()
{
    change([this](ProgramSettings& settings) { settings.UseLoopElimination = KelioKilpuApkarpymasCheckBox->isChecked(); });
}

void TNustatymaiForm::OKButtonClick()
{
    close();
}
