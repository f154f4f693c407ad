#pragma once

#include "dialogs/program_dialog.h"
#include "scene/race_screen.h"

#include <QAction>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class QGridLayout;
class QToolButton;

// One panel's maze: the part of the race's picture that shows the maze, at the window's scale.
class RacePanelView : public QWidget {
    Q_OBJECT

public:
    RacePanelView(const RaceScreen& race, std::size_t index, double scale, QWidget* parent = nullptr);
    // Shows again the areas of the picture that changed.
    void ShowChanged(const QRegion& changed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RaceScreen& race_;
    std::size_t index_;
    double scale_;
};

// View -> Race the methods: the same maze, start and destination once for each method, each
// panel with its own replay, all advancing together one race step a tick of the window's own
// timer (see MethodRace): the depth-first search one move, a list search one cell taken from its
// list. A replay at its end waits there with its route drawn while the others go on. Each panel
// says when its method reached the destination, marks the first to reach it (naming every method
// tied with it), and says when a method found no route. Pause, Step, Step back and Skip to the end
// act on all five, with the main window's keys (Space, Right, Left, End). The panels are shown at
// actual size when the window fits its screen that way, else all scaled down by one factor.
class RaceWindow : public ProgramDialog {
    Q_OBJECT

public:
    explicit RaceWindow(QWidget* parent = nullptr);
    ~RaceWindow() override;

    // Shows this race from its start, running, one race step every `stepInterval` milliseconds.
    void Start(std::unique_ptr<RaceScreen> race, int stepInterval);
    // Stops the race for good and says why (the maze, its start or its destination changed); the
    // panels keep what they showed.
    void Stop(const QString& notice);
    // Shows no race, with the reason.
    void ShowNotice(const QString& notice);

    const RaceScreen* Race() const { return race_.get(); }
    bool Paused() const { return paused_; }
    bool Running() const { return timer_.isActive(); }
    int StepInterval() const { return timer_.interval(); }
    // The factor the panels are shown at: 1, or less when the window would not fit its screen.
    double Scale() const { return scale_; }
    // The text under each panel, and its title.
    QString PanelStatus(std::size_t index) const;
    QString PanelTitle(std::size_t index) const;

    QAction* PauseAction = nullptr;
    QAction* StepAction = nullptr;
    QAction* StepBackAction = nullptr;
    QAction* SkipAction = nullptr;
    QLabel* NoticeLabel = nullptr;
    QLabel* StepLabel = nullptr;
    std::vector<QLabel*> StatusLabels;

    void FormShow() override;
    void FormClose() override;

private:
    void tick();
    void step();
    void stepBack();
    void skip();
    void togglePause();
    // Shows what the last race step changed, the panels' texts and the buttons' state.
    void showStep();
    void updateActions();
    void buildPanels();
    // The text under a panel when the race stands at a position.
    QString statusAt(std::size_t index, std::int32_t position) const;
    // The heights the panels' titles and texts need at a width, the tallest of any step.
    std::pair<int, int> textHeights(int width) const;
    void clearPanels();

    std::unique_ptr<RaceScreen> race_;
    bool paused_ = false;
    bool stopped_ = false; // the maze changed under the race
    double scale_ = 1.0;
    QTimer timer_;
    QWidget* panelArea_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<RacePanelView*> views_;
    std::vector<QWidget*> panels_;
    QToolButton* buttons_[4] = {};
};
