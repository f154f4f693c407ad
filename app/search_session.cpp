#include "app/search_session.h"

#include "search/search_copy.h"
#include "search/settings_comparison.h"

SearchSession::SearchSession(TMazeWorld& world, QObject* parent)
    : QObject(parent)
    , world_(world)
{
    connect(this, &SearchSession::reportChanged, this, &SearchSession::updateReport);
}

void SearchSession::ShowReport(QWidget* window)
{
    if (report_ == nullptr)
        report_ = new SearchReportDialog(window);
    report_->Show();
    updateReport();
}

void SearchSession::updateReport()
{
    if (report_ != nullptr && report_->isVisible())
        report_->ShowContent(content_);
}

FindPathOutcome SearchSession::Run(const QString& maze, Showing showing)
{
    content_.Comparison = CompareSettings(world_);
    content_.InUse = RunIndexOf(world_.UseApriori, world_.UseLoopElimination);
    content_.Subject = {maze, QPoint(world_.StartX, world_.StartY), QPoint(world_.GoalX, world_.GoalY)};
    content_.Outdated = false;
    // A replay still running keeps its figures to itself: its length would spoil the lesson.
    content_.Replaying = showing == Showing::Replay;
    lastRecord_.reset();
    unrecorded_.reset();
    FindPathOutcome outcome;
    if (showing == Showing::Replay) {
        auto record = std::make_shared<SearchRecord>();
        record->KeepTriedMoves(true);
        outcome = ::FindPath(world_, record.get());
        lastRecord_ = std::move(record);
    } else {
        unrecorded_ = SearchRecord::Setup{{world_.StartX, world_.StartY}, {world_.GoalX, world_.GoalY},
                                          world_.UseApriori, world_.UseLoopElimination};
        outcome = ::FindPath(world_);
    }
    emit reportChanged();
    emit searchRan();
    return outcome;
}

std::shared_ptr<const SearchRecord> SearchSession::LastRecord()
{
    if (content_.Outdated)
        return nullptr;
    if (lastRecord_ == nullptr && unrecorded_)
        lastRecord_ = std::make_shared<const SearchRecord>(RecordSearch(world_, *unrecorded_));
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
    if (!content_.Comparison || content_.Outdated)
        return;
    content_.Outdated = true;
    emit reportChanged();
}
