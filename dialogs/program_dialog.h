#pragma once

#include <QDialog>
#include <QPoint>

#include <optional>

// What the program's three dialogs share as windows. Each is shown without being modal;
// FormShow runs each time it goes from hidden to visible (not when shown again while visible,
// nor when the window system brings it back with its main window), FormClose each time it is
// closed, by its own button or the title bar's close button, which only hides it. With no
// default and no cancel button, Enter and Escape mean nothing to a dialog as a whole, unless it
// is one of those read beside the main window, which Escape closes.
class ProgramDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProgramDialog(QWidget* parent = nullptr);

    // Shows the dialog without making it modal; a dialog already shown comes back from any state
    // (minimised, behind other windows) to the front, without FormShow running again.
    void Show();

    virtual void FormShow() {}
    virtual void FormClose() {}

    // Where the dialog stood when the program last ended (its frame's corner, as pos() gives it).
    // Its next showing puts it back there, kept on a screen, in place of its own placement;
    // later showings place it as before.
    void SetRememberedPosition(QPoint framePosition) { rememberedPosition_ = framePosition; }

protected:
    // Where a dialog read beside the main window goes against it when no position is remembered.
    enum class Placement { Beside, RightOfOrCentred };

    ProgramDialog(QWidget* parent, Placement placement);

    // For FormShow: moves the dialog to the remembered position, once; false when there is none.
    bool ReturnToRememberedPosition();
    // For FormShow of a dialog read beside the main window: the remembered position, else its
    // placement against the main window, else (with no main window) the middle of the screen.
    void PlaceForShowing();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<Placement> placement_; // none: not read beside the main window
    std::optional<QPoint> rememberedPosition_;
};
