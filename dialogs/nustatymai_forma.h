#pragma once

#include "dialogs/program_dialog.h"
#include "dialogs/program_settings.h"
#include "ui_nustatymai_forma.h"

#include <functional>

// The program settings: animation speed, movement speed and the two search options. It reads the
// settings in use from its caller at each showing and hands back the settings, one of them
// changed, the moment a control changes (settingsChanged); the caller puts them in use. There is
// nothing to confirm.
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

    // Where the settings in use are read: at each showing, and as each control changes.
    void ShowSettingsOf(std::function<ProgramSettings()> inUse);

signals:
    // A control changed: the settings in use with that control's setting as it now shows.
    void settingsChanged(const ProgramSettings& settings);

private:
    // Hands back the settings in use with one of them changed.
    template <typename Change>
    void change(Change&& setting);

    std::function<ProgramSettings()> inUse_;
};

extern TNustatymaiForm* NustatymaiForm;
