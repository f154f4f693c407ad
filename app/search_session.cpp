#include "app/search_session.h"

#include "maze/terrain.h"
#include "platform/handler_edge.h"
#include "search/recorded_search.h"
#include "search/settings_comparison.h"

#include <QAction>

SearchSession::SearchSession(TMazeWorld& world, QObject* parent)
    : QObject(parent)
    , world_(world)
{
    connect(this, &SearchSession::reportChanged, this, &SearchSession::updateReport);
}

void SearchSession::BindAction(QAction* report, QWidget& window)
{
    connect(report, &QAction::triggered, this,
            AtHandlerEdge(this, [&window](SearchSession* session) { session->ShowReport(&window); }));
}

void SearchSession::ShowReport(QWidget* window)
{
    if (report_ == nullptr) {
        auto* const report = new SearchReportDialog(window);
        if (reportPosition_)
            report->SetRememberedPosition(*reportPosition_);
        report_ = report;
    }
    report_->Show();
    updateReport();
}

void SearchSession::updateReport()
{
    if (SearchReportDialog* const report = report_; report != nullptr && report->isVisible())
        report->ShowContent(content_);
}

FindPathOutcome SearchSession::Run(const QString& maze, Showing showing)
{
    content_.Methods = CompareMethods(world_);
    content_.Comparison = CompareSettings(world_, *content_.Methods);
    content_.InUse = RunIndexOf(world_.UseApriori, world_.UseLoopElimination);
    content_.MethodInUse = static_cast<std::size_t>(method_);
    content_.Costs = HasTerrain(world_);
    content_.Subject = {maze, QPoint(world_.StartX, world_.StartY), QPoint(world_.GoalX, world_.GoalY)};
    content_.Outdated = false;
    // A replay still running keeps its figures to itself: its length would spoil the lesson.
    content_.Replaying = showing == Showing::Replay;
    lastRecord_.reset();
    unrecorded_.reset();
    lastMethod_ = method_;
    lastSetup_ = {{world_.StartX, world_.StartY}, {world_.GoalX, world_.GoalY}, world_.UseApriori,
                  world_.UseLoopElimination};
    FindPathOutcome outcome;
    if (showing == Showing::Replay) {
        auto record = std::make_shared<MethodRecord>();
        if (method_ == SearchMethod::DepthFirst) {
            SearchRecord& steps = record->emplace<SearchRecord>();
            steps.KeepTriedMoves(true);
            outcome = ::FindPath(world_, &steps);
        } else {
            outcome = FindPathWith(world_, method_, &record->emplace<FrontierRecord>());
        }
        lastRecord_ = std::move(record);
    } else {
        unrecorded_ = lastSetup_;
        outcome = FindPathWith(world_, method_);
    }
    emit reportChanged();
    emit searchRan();
    return outcome;
}

std::shared_ptr<const MethodRecord> SearchSession::LastRecord()
{
    if (content_.Outdated)
        return nullptr;
    if (lastRecord_ == nullptr && unrecorded_)
        lastRecord_ = std::make_shared<const MethodRecord>(RecordMethodSearch(world_, lastMethod_, *unrecorded_));
    return lastRecord_;
}

void SearchSession::ReplayEnded()
{
    if (!content_.Replaying)
        return;
    content_.Replaying = false;
    emit reportChanged();
}

void SearchSession::MazeChanged()
{
    // A series of edits after one search emits a single signal, and edits before the first search
    // emit none.
    if (!content_.Comparison || content_.Outdated)
        return;
    content_.Outdated = true;
    emit reportChanged();
}

std::optional<SearchSession::Searched> SearchSession::LastSearch() const
{
    if (!content_.Comparison || content_.Outdated)
        return std::nullopt;
    return Searched{lastMethod_, lastSetup_};
}
