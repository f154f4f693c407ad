#include "app/search_session.h"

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

FindPathOutcome SearchSession::Run(const QString& maze, SearchRecord* record)
{
    content_.Comparison = CompareSettings(world_);
    content_.InUse = RunIndexOf(world_.UseApriori, world_.UseLoopElimination);
    content_.Subject = {maze, QPoint(world_.StartX, world_.StartY), QPoint(world_.GoalX, world_.GoalY)};
    content_.Outdated = false;
    // A replay still running keeps its figures to itself: its length would spoil the lesson.
    content_.Replaying = record != nullptr;
    FindPathOutcome outcome = ::FindPath(world_, record);
    emit reportChanged();
    return outcome;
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
