/*
 * Advances the runner and its animation by one tick, with all state held in the world passed in.
 * MoveRunner applies the current step, then AdvanceRunner tests the target and, once it is
 * reached, sets the step that the following move will use.
 */
#include "scene/runner_steps.h"

TickFrames NextTickFrames(TMazeWorld& world)
{
    TickFrames frames;
    if (world.CarrotFrame > CarrotFrameCount - 1)
        world.CarrotFrame = 0;
    frames.Carrot = {world.CarrotFrame, world.GoalPixelX, world.GoalPixelY - CarrotRaise};
    ++world.CarrotFrame;

    frames.Spinning = world.RunnerArrived != 0;
    const std::int32_t count = frames.Spinning ? SpinnerFrameCount : RunnerFrameCount;
    // This also covers a change of frame set: a counter of 8 left by the spinner restarts at 0 for
    // the four running frames.
    if (world.RunnerFrame > count - 1)
        world.RunnerFrame = 0;
    frames.Runner = {world.RunnerFrame, world.RunnerX,
                     frames.Spinning ? world.RunnerY - SpinnerRaise : world.RunnerY};
    ++world.RunnerFrame;
    return frames;
}

bool MoveRunner(TMazeWorld& world)
{
    world.RunnerX += world.RunnerDX;
    world.RunnerY += world.RunnerDY;
    return AdvanceRunner(world);
}

bool AdvanceRunner(TMazeWorld& world)
{
    // The sign of the step decides which side counts as reached, so overshooting the target ends
    // the axis too.
    if ((world.RunnerDX > 0 && world.RunnerX >= world.TargetX)
        || (world.RunnerDX < 0 && world.RunnerX <= world.TargetX))
        world.RunnerDX = 0;
    if ((world.RunnerDY > 0 && world.RunnerY >= world.TargetY)
        || (world.RunnerDY < 0 && world.RunnerY <= world.TargetY))
        world.RunnerDY = 0;
    if (world.RunnerDX != 0 || world.RunnerDY != 0)
        return false;

    // Arrived for good: the runner spins on the spot until the animation is stopped, however long
    // that takes, instead of setting off along the route again.
    if (world.RunnerArrived != 0)
        return false;

    const std::int32_t i = world.PathIndex;
    world.RunnerDX = world.RunnerSpeed * (world.PathX[i + 1] - world.PathX[i]);
    world.RunnerDY = world.RunnerSpeed * (world.PathY[i + 1] - world.PathY[i]);
    world.PathIndex = i + 1;
    world.TargetX = world.PathX[world.PathIndex] * world.CellSize;
    world.TargetY = world.PathY[world.PathIndex] * world.CellSize;
    // Keeps the next call's read of point i + 1 at RouteCapacity - 1 or below.
    if (world.PathIndex >= RouteCapacity - 1)
        world.PathIndex = 0;
    // With PathLength 3, the call that finds point 3 reached raises PathIndex to 4, which means
    // arrival; the step just computed towards point 4 is cleared.
    if (world.PathIndex > world.PathLength) {
        world.RunnerArrived = 1;
        world.RunnerDX = 0;
        world.RunnerDY = 0;
        return !world.PathDrawn;
    }
    return false;
}
