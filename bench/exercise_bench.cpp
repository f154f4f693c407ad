// A whole exercise of Predict the search, as the window drives it, without the window: the replay
// stands at every step of the depth-first (and the breadth-first) record of a generated 21 x 14
// maze, the exercise's lines and marks are made at each, and each question is answered right by
// the keys (an arrow, then Enter) or by a pick. Per step of the replay (counter s_per_step, in
// seconds), to be set beside a copy of the 640 x 480 picture, about 30 us, which a step of a fast
// replay costs as well: the goal is at most a tenth of it.

#include "maze/maze_generator.h"
#include "search/path_search.h"
#include "search/search_exercise.h"
#include "search/search_methods.h"
#include "search/search_questions.h"
#include "search/search_replay.h"
#include "support/worlds.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TMazeWorld> generatedWorld()
{
    auto world = EmptyWorld();
    GenerateMaze(*world, MazeRecipe{21, 14, 7, 20, 30});
    world->StartX = 1; world->StartY = 1;
    world->GoalX = 19; world->GoalY = 12;
    return world;
}

void runExercise(benchmark::State& state, const TMazeWorld& world, ExerciseSubject subject, std::int32_t steps)
{
    SearchExercise exercise;
    std::size_t lines = 0;
    const std::int32_t questions = static_cast<std::int32_t>(subject.Questions.size());
    for (auto _ : state) {
        exercise.Begin(subject);
        for (std::int32_t position = 0; position <= steps; ++position) {
            if (exercise.StandAt(position, RoutePoint{world.StartX, world.StartY})) {
                exercise.Key(ExerciseKey::Right, world);
                lines += exercise.Lines(EnglishWording(), {}).size();
                benchmark::DoNotOptimize(exercise.Marks());
                if (!exercise.Key(ExerciseKey::Enter, world).GoesOn)
                    exercise.Pick(exercise.Question()->Answer, world);
            }
            lines += exercise.Lines(EnglishWording(), {}).size();
            benchmark::DoNotOptimize(exercise.Marks());
        }
        benchmark::DoNotOptimize(exercise.ScoreLine(EnglishWording()));
    }
    benchmark::DoNotOptimize(lines);
    state.counters["questions"] = questions;
    state.counters["steps"] = steps;
    state.counters["s_per_step"] = benchmark::Counter(
        static_cast<double>(steps + 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DepthFirstExercise(benchmark::State& state)
{
    auto world = generatedWorld();
    world->UseLoopElimination = true;
    SearchRecord record;
    record.KeepTriedMoves(true); // as the window's record
    FindPath(*world, &record);
    ExerciseSubject subject;
    subject.Questions = DepthFirstQuestions(record, *world);
    subject.Setup = record.SearchSetup();
    runExercise(state, *world, std::move(subject), SearchReplay(record).Length());
}
BENCHMARK(BM_DepthFirstExercise);

void BM_BreadthFirstExercise(benchmark::State& state)
{
    auto world = generatedWorld();
    FrontierRecord record;
    FindPathWith(*world, SearchMethod::BreadthFirst, &record);
    ExerciseSubject subject;
    subject.Questions = FrontierQuestions(record);
    subject.Method = SearchMethod::BreadthFirst;
    runExercise(state, *world, std::move(subject), SearchReplay(record).Length());
}
BENCHMARK(BM_BreadthFirstExercise);

} // namespace

BENCHMARK_MAIN();
