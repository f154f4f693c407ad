#include "app/search_steps.h"

#include "app/replay_controller.h"
#include "app/search_prediction.h"
#include "app/search_session.h"
#include "dialogs/search_steps_window.h"
#include "platform/handler_edge.h"
#include "platform/translated_wording.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// While the replay runs freely at its slowest, ten steps a second or less, the window shows every
// step. Faster, it follows at most every quarter of a second (milliseconds): a caption takes
// longer than that to read, and laying out and painting the window's text costs more than a
// hundred steps of the replay.
constexpr int SlowStepInterval = 100;
constexpr int MinimumUpdateInterval = 250;

} // namespace

SearchSteps::SearchSteps(SearchSession& session, const ReplayController& replay, QObject* parent)
    : QObject(parent)
    , session_(session)
    , replay_(replay)
{
    frame_.setSingleShot(true);
    connect(&frame_, &QTimer::timeout, this, &SearchSteps::refresh);
    connect(&session_, &SearchSession::searchRan, this, &SearchSteps::refresh);
    connect(&session_, &SearchSession::reportChanged, this, &SearchSteps::refresh);
    connect(&replay_, &ReplayController::positionChanged, this, &SearchSteps::positionChanged);
    // A pause, the end or an abandoned replay: the step it stands on shows at once.
    connect(&replay_, &ReplayController::actionsChanged, this, &SearchSteps::positionChanged);
    connect(&replay_, &ReplayController::ended, this, &SearchSteps::refresh);
}

void SearchSteps::BindShowAction(QAction* show, QWidget& window)
{
    connect(show, &QAction::triggered, this,
            AtHandlerEdge(this, [&window](SearchSteps* steps) { steps->Show(&window); }));
}

void SearchSteps::BindActions(QAction* pause, QAction* step, QAction* stepBack, QAction* skip)
{
    actions_[0] = pause;
    actions_[1] = step;
    actions_[2] = stepBack;
    actions_[3] = skip;
}

void SearchSteps::FollowExercise(const SearchPrediction& prediction)
{
    prediction_ = &prediction;
    connect(&prediction, &SearchPrediction::answerPendingChanged, this, &SearchSteps::refresh);
}

void SearchSteps::Show(QWidget* window)
{
    if (window_ == nullptr) {
        auto* const steps = new SearchStepsWindow(window);
        steps->UseReplayActions(actions_[0], actions_[1], actions_[2], actions_[3]);
        if (windowPosition_)
            steps->SetRememberedPosition(*windowPosition_);
        window_ = steps;
    }
    window_->Show();
    refresh();
}

SearchStepsWindow* SearchSteps::Window() const
{
    return window_;
}

void SearchSteps::positionChanged()
{
    if (const SearchStepsWindow* const shown = window_; shown == nullptr || !shown->isVisible())
        return;
    const bool runsFreely = replay_.Active() && !replay_.Paused() && !replay_.AtEnd();
    if (!runsFreely || replay_.StepInterval() >= SlowStepInterval) {
        frame_.stop();
        refresh();
        return;
    }
    if (!frame_.isActive()) {
        // Never faster than the screen shows, nor than four times a second: text changing faster
        // than that is not read, only paid for.
        const QScreen* screen = window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
        const qreal rate = screen != nullptr && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
        frame_.start(std::max(MinimumUpdateInterval, static_cast<int>(std::lround(1000.0 / rate))));
    }
}

void SearchSteps::refresh()
{
    if (const SearchStepsWindow* const shown = window_; shown == nullptr || !shown->isVisible())
        return;
    // A search whose replay is about to start shows nothing of its end.
    const auto positionIn = [this](std::int32_t length) {
        if (replay_.Active())
            return replay_.Position();
        return session_.ReportContent().Replaying ? 0 : length;
    };
    // The end of a replay and the session's report both ask for the same step: it is shown once.
    // While a question of the exercise waits, the window keeps its answer back.
    const SearchPrediction* const prediction = prediction_;
    const bool pending = prediction != nullptr && replay_.Active() && prediction->AnswerPending();
    const auto alreadyShown = [this, pending](const void* explanation, std::int32_t position) {
        if (explanation == shownExplanation_ && position == shownPosition_ && pending == shownPending_)
            return true;
        shownExplanation_ = explanation;
        shownPosition_ = position;
        shownPending_ = pending;
        return false;
    };

    if (const std::shared_ptr<const MethodRecord> record = session_.LastRecord()) {
        if (record != record_) {
            record_ = record;
            explanation_ = std::make_shared<const MethodExplanation>(ExplainRecord(*record, TranslatedWording()));
        }
        const std::int32_t position = positionIn(LengthOf(*explanation_));
        if (alreadyShown(explanation_.get(), position))
            return;
        // The window shows either kind; it keeps the explanation alive through this one.
        if (const auto* frontier = std::get_if<FrontierExplanation>(explanation_.get()))
            window_->ShowFrontierStep(std::shared_ptr<const FrontierExplanation>(explanation_, frontier), position,
                                      pending);
        else
            window_->ShowStep(std::shared_ptr<const SearchExplanation>(
                                  explanation_, &std::get<SearchExplanation>(*explanation_)),
                              position, pending);
        return;
    }

    record_.reset();
    explanation_.reset();
    shownExplanation_ = nullptr;
    shownPosition_ = -1;
    window_->ShowHint(session_.ReportContent().Comparison
                          ? tr("The maze has changed since the last search. Choose a start and a "
                               "destination again to see the steps of a search on it.")
                          : QString());
}
