#include "search/replay_timeline.h"

std::vector<ReplayStep> ReplayTimeline(const SearchRecord& record)
{
    const std::vector<std::size_t> passes = record.ShorteningPasses();
    std::vector<ReplayStep> timeline;
    timeline.reserve(record.Steps().size() + passes.size() + 1);
    for (const SearchRecord::Step& step : record.Steps())
        timeline.push_back({step.Kind == SearchRecord::StepKind::Enter ? ReplayStep::Kind::Enter
                                                                       : ReplayStep::Kind::Back,
                            {step.X, step.Y}, 0});
    for (const std::size_t pass : passes)
        timeline.push_back({ReplayStep::Kind::ShowPass, {0, 0}, static_cast<std::int32_t>(pass)});
    if (!passes.empty())
        timeline.push_back({ReplayStep::Kind::DropCut, {0, 0}, static_cast<std::int32_t>(passes.back())});
    return timeline;
}

std::vector<ReplayStep> ReplayTimeline(const FrontierRecord& record)
{
    std::vector<ReplayStep> timeline;
    timeline.reserve(record.Events().size() + 1);
    for (const FrontierRecord::Event& event : record.Events())
        timeline.push_back({event.Kind == FrontierRecord::EventKind::Open ? ReplayStep::Kind::Open
                                                                          : ReplayStep::Kind::Expand,
                            event.Cell, 0});
    if (!record.Route().empty())
        timeline.push_back({ReplayStep::Kind::ShowRoute, {0, 0}, 0});
    return timeline;
}
