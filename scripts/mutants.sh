#!/usr/bin/env bash
# Mutation testing by hand, for developers: puts small deliberate faults into a copy of the
# source tree, one at a time, rebuilds what each one touches, runs the fast tests (labels unit
# and gui) and prints which faults the tests caught and which survived. A surviving fault is a
# hole in the tests. Slow on two cores (a few minutes per fault at worst), so not part of
# ./test.sh; run it before closing work on the maze, the search, the scene or the main window.
#
# Usage: scripts/mutants.sh [NAME_PART]
#   NAME_PART  run only the faults whose description contains this text
# Environment: VANTRELL_MUTANTS_WORK  folder for the copy and its build (kept between runs, so
#              a second run rebuilds little); default build/mutants. The copy's build folder
#              sits where the tree's own does, so a compiler cache serves both alike.
# Exit status: 0 when every fault was caught, 1 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
source_tree=$PWD
only=${1:-}
work=${VANTRELL_MUTANTS_WORK:-$source_tree/build/mutants}
copy=$work/tree
build=$copy/build/release
jobs=$(nproc)
# The builds too keep to the cores, which ninja would otherwise overrun.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}

# The table of faults: mutant FILE ORIGINAL MUTATED DESCRIPTION. ORIGINAL must occur exactly once
# in FILE; it may span lines. Keep each ORIGINAL short and distinctive, so that it still matches
# after unrelated edits to the file.
names=() files=() originals=() mutations=()
mutant() { files+=("$1"); originals+=("$2"); mutations+=("$3"); names+=("$4"); }

mutant scene/runner_steps.cpp \
  'world.RunnerX <= world.TargetX' \
  'world.RunnerX < world.TargetX' \
  'a segment to the left ends only once the runner is past its cell'
mutant scene/runner_steps.cpp \
  'world.RunnerY <= world.TargetY' \
  'world.RunnerY < world.TargetY' \
  'a segment upwards ends only once the runner is past its cell'
mutant maze/maze_world.cpp \
  '    std::int32_t** maze = allocateGrid(' \
  '    releaseGrid(world.MazeGrid, world.GridWidth, world.GridHeight);
    releaseGrid(world.SearchGrid, world.GridWidth, world.GridHeight);
    std::int32_t** maze = allocateGrid(' \
  'the old grids are released before the new ones are allocated'
mutant app/search_mode.cpp \
  'world_.GoalY = row;
        if (!IsInsideGrid(world_, column, row) || world_.MazeGrid[column][row] != 0)' \
  'world_.GoalY = row;
        if (!IsInsideGrid(world_, column, row) || world_.MazeGrid[column][row] == 1)' \
  'a destination is refused only on a wall, so a cell of code 2 is taken'
mutant scene/maze_screen.cpp \
  'RefreshArea((restored + drawn).boundingRect())' \
  'RefreshArea(drawn.boundingRect())' \
  'a tick repaints only what it drew, not what it restored'
mutant app/search_mode.cpp \
  'composeMazePicture(); // a replay cut short leaves no tints behind
    screen_.ShowMazePicture();' \
  'composeMazePicture(); // a replay cut short leaves no tints behind' \
  'choosing a mode leaves the last sprites on the screen'
mutant scene/replay_screen.cpp \
  'cell = drawCell(maze, canvas, replay, *head, false);' \
  'cell = drawCell(maze, canvas, replay, *head, true);' \
  "the replay's end leaves the head's marker on the destination"
mutant search/search_replay.cpp \
  'setCutOut(step.Pass - 1, CellState::CutOut, CellState::BackedOut);' \
  '(void)0;' \
  "a loop-elimination pass's step keeps the cells the pass before cut"
mutant files/maze_text_rows.cpp \
  "- '0') < 10" \
  "- '0') < 11" \
  "the reader takes ':' for the digit 10"
mutant files/maze_text_rows.cpp \
  '_mm_set1_epi16(0x0009)' \
  '_mm_set1_epi16(0x000A)' \
  "the reader's eight-cell cut takes ':' for the digit 10"
mutant files/maze_text_writer.cpp \
  'if (value >= 0 && value <= 9) {
        *out++' \
  'if (value >= 0 && value <= 10) {
        *out++' \
  "the writer writes 10 as ':'"
mutant search/path_search.cpp \
  'distance[d] <= minimum' \
  'distance[d] < minimum' \
  'at equal distance the earlier move comes first'
mutant search/path_search.cpp \
  'std::int64_t{x} + stepX[d] - goalX' \
  'std::int64_t{x} - stepX[d] - goalX' \
  'the distance takes the horizontal step the wrong way'
mutant search/path_search.cpp \
  'std::int64_t{y} + stepY[d] - goalY' \
  'std::int64_t{y} + stepX[d] - goalY' \
  'the distance takes the vertical step from the horizontal table'
mutant search/path_search.cpp \
  'std::sqrt(static_cast<double>(dx * dx + dy * dy))' \
  'static_cast<double>((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy))' \
  'moves are ordered by the grid distance instead of the straight-line one'
mutant search/path_search.cpp \
  '            if constexpr (Kept != Recording::None)
                record->Back(nextX, nextY);' \
  '            (void)record;' \
  'the record of a search leaves out the steps back'
mutant scene/cells_crossed.cpp \
  'nextX * ady <= nextY * adx' \
  'nextX * ady < nextY * adx' \
  'a drag through the corner of four cells paints the cell below first'
mutant app/search_steps.cpp \
  'return session_.ReportContent().Replaying ? 0 : length;' \
  'return length;' \
  'the steps window shows the end of a search whose replay is about to start'
mutant app/search_session.cpp \
  'if (content_.Outdated)
        return nullptr;' \
  'if (false)
        return nullptr;' \
  'the steps window explains a search on a maze that has changed since'
mutant dialogs/search_steps_window.cpp \
  'cursor.insertText(text.left(text.size() - common));' \
  'cursor.insertText(text.left(text.size() - common - 1));' \
  'the stack shown loses a character where the old and the new text meet'
mutant search/search_replay.cpp \
  'entryOrder_[indexOf(step.Cell)] = forward ? entered_ : 0;' \
  'entryOrder_[indexOf(step.Cell)] = entered_ + (forward ? 0 : 1);' \
  'a step back leaves the number of the cell it left'
mutant app/search_mode.cpp \
  '    if (arrived)
        DrawFoundPath();' \
  '    if (arrived)
        screen_.ShowMazePicture();' \
  'numbering the cells after the arrival leaves the route under the numbered cells'

mutant search/exercise_answers.cpp \
  'return std::abs(c.X - picked.X) <= 1 && std::abs(c.Y - picked.Y) <= 1;' \
  'return std::abs(c.X - picked.X) + std::abs(c.Y - picked.Y) <= 1;' \
  'exercise: a pick across a corner from a candidate is not counted'
mutant search/search_exercise.cpp \
  '    answers_.TakeBackFrom(position);' \
  '    (void)position;' \
  'exercise: a step back keeps the answer of the step it undid'
mutant app/replay_controller.cpp \
  'if (!Active() || Held())' \
  'if (!Active())' \
  'exercise: the replay runs on past a question waiting for its answer'
mutant app/key_router.cpp \
  '            event->accept(); // the key comes as a key press, not as the replay'"'"'s shortcut
            return true;' \
  '            return false;' \
  'exercise: the replay'"'"'s shortcuts take the keys of a question waiting'

mutant search/search_exercise.cpp \
  'return question_ != nullptr && (key != ExerciseKey::Space || rightShown_);' \
  'return question_ != nullptr;' \
  'exercise: Space answers a question waiting instead of pausing the replay'
mutant search/search_exercise.cpp \
  'if (question_ != nullptr && !ruleAt_)' \
  'if (question_ != nullptr)' \
  'exercise: the rule for ties is said again with every question'
mutant app/key_router.cpp \
  'watched == &cursor_.Picture() && !replay_.Active()' \
  'watched == &cursor_.Picture()' \
  'keyboard: the cursor takes the arrows the replay does not, during a replay'
mutant search/exercise_answers.cpp \
  'const std::int64_t cost = along + 2 * std::abs(across);' \
  'const std::int64_t cost = along + std::abs(across);' \
  'exercise: an arrow outlines a nearer cell off to the side, not the one straight that way'
mutant app/key_router.cpp \
  'if (key.modifiers() & ~Qt::KeypadModifier)' \
  'if (key.modifiers())' \
  "exercise: the keypad's arrows and Enter do nothing"
mutant app/search_prediction.cpp \
  'if (position == 0 || !exercise_.Running())' \
  'if (position == 0)' \
  'exercise: ticked during a replay, it asks nothing until the next search'
mutant search/search_questions.cpp \
  'joining, TakenBefore<WaitingCell>)' \
  'joining, [](const WaitingCell& a, const WaitingCell& b) { return a.Key != b.Key ? a.Key < b.Key : a.Serial > b.Serial; })' \
  "exercise: among cells waiting with equal keys, the question expects the one that joined last"
mutant search/frontier_policy.h \
  'return a.Key != b.Key ? a.Key < b.Key : a.Serial < b.Serial;' \
  'return a.Key != b.Key ? a.Key < b.Key : a.Serial > b.Serial;' \
  'greedy and A*: among equal keys the cell that joined the list last is taken first'
mutant search/frontier_policy.h \
  'return (std::abs(std::int64_t{cell.X} - goal.X) + std::abs(std::int64_t{cell.Y} - goal.Y)) * CheapestStepCost;' \
  'return std::max(std::abs(std::int64_t{cell.X} - goal.X), std::abs(std::int64_t{cell.Y} - goal.Y)) * CheapestStepCost;' \
  "A*: the estimate is the longer side only, not the moves left"
mutant search/recorded_search.cpp \
  'copy->UseApriori = setup.DistanceOrdering;' \
  'copy->UseApriori = !setup.DistanceOrdering;' \
  'a search recorded afresh (answer key, steps window) has the distance ordering the wrong way'
mutant search/search_replay.cpp \
  'kept.FirstEntry = !numbered[indexOf(step.Cell)];' \
  'kept.FirstEntry = true;' \
  'a list search replay numbers a cell again each time it is expanded'
mutant scene/worksheet.cpp \
  'text = QString::number(step + 1);' \
  'text = QString::number(step);' \
  "worksheet: the student's step table is numbered 0 to 19"
mutant search/answer_key.cpp \
  'deadEnd_[*at] = false;' \
  '(void)at;' \
  "worksheet: a list search's answer key shades the route's cells as dead ends"
mutant scene/cell_numbers.cpp \
  '{"###", "#..", "###", "#.#", "###"}, // 6' \
  '{"###", "#..", "###", "..#", "###"}, // 6' \
  'cell numbers: a 6 is drawn as a 5'
mutant scene/cell_numbers.cpp \
  'Padding + LinePitch * (i / perLine)' \
  'Padding + LinePitch * (i / (perLine + 1))' \
  "cell numbers: a long number's eighth digit is drawn on the first line, past the cell"
mutant app/keyboard_cursor.cpp \
  '(code == Qt::Key_Return || code == Qt::Key_Enter) && choosing' \
  'code == Qt::Key_Return && choosing' \
  "keyboard: the keypad's Enter picks no start or destination"
mutant app/keyboard_cursor.cpp \
  '    case QEvent::FocusOut:
        endPainting();' \
  '    case QEvent::FocusOut:' \
  'keyboard: a Shift+arrow stroke goes on after the maze loses and regains the focus'
mutant app/keyboard_cursor.cpp \
  'if (shift && world_.InteractionMode == InteractionModes::Editing)' \
  'if (shift)' \
  'keyboard: Shift+arrows paint and pick while choosing the start and the destination'
mutant app/picture_accessibility.cpp \
  'if (cellId_ == 0 || area != cellArea_ || text != cellText_)' \
  'if (cellId_ == 0 || area != cellArea_)' \
  'screen reader: the cursor'"'"'s cell keeps "pathway" after Space makes it a wall'
mutant files/file_replacement.cpp \
  'return errno == EINVAL || errno == EROFS ? 0 : errno;' \
  'return errno == EINVAL ? errno : 0;' \
  'saving: a failing fsync is ignored, the save succeeds and replaces the old file'
mutant files/file_replacement.cpp \
  'bytes.remove_prefix(static_cast<std::size_t>(count));' \
  'bytes = bytes.substr(0, bytes.size() - static_cast<std::size_t>(count));' \
  'saving: after a write cut short the file gets its beginning again'
mutant platform/languages.cpp \
  'for (const QString& name : locale.uiLanguages()) {' \
  'for (const QString& name : QStringList{locale.name()}) {' \
  'languages: the user'"'"'s list is ignored, LANGUAGE=fr:de with LANG=fr_FR gives English'
mutant platform/languages.cpp \
  '        if (language.language() == QLocale::English)
            break;' \
  '' \
  'languages: English preferred before German gives German all the same'
mutant platform/translated_wording.cpp \
  'return QString::fromUtf8(count == 1 ? one : many)' \
  'return QString::fromUtf8(count <= 1 ? one : many)' \
  'languages: English says "0 move" and "the cell between" for none'
mutant maze/maze_generator.cpp \
  'if (y + 1 <= height - 2)' \
  'if (y + 1 <= height - 1)' \
  'generator: an open space by the bottom of an even height breaks through the border'
mutant tools/maze/vantrell_maze.cpp \
  'if (!percent || *percent < 0 || *percent > most)' \
  'if (!percent || *percent < 0 || *percent >= most)' \
  'vantrell-maze: the highest share (--loops 30, --open 100) is refused'
mutant dialogs/search_report.cpp \
  'comparison.ShortestLength)
                                 .arg(comparison.ShortestLength)' \
  'comparison.ShortestLength + 1)
                                 .arg(comparison.ShortestLength)' \
  'report: the shortest route of one move is worded as many'

mutant scene/prediction_marks.cpp \
  'const bool upper = legend.center().y() < visible.center().y();' \
  'const bool upper = legend.center().y() > visible.center().y();' \
  "exercise: the panel goes on the legend's far side, off the visible maze"
mutant wording/wording.cpp \
  'return count == 1 ? one : many;' \
  'return count <= 1 ? one : many;' \
  'the tools say "0 move" for none'
mutant platform/cell_frame.cpp \
  'ring(area.adjusted(line, line, -line, -line), light);' \
  'ring(area.adjusted(line + 1, line + 1, -line - 1, -line - 1), light);' \
  "keyboard: the cursor's light line stands apart from its dark one"

mutant search/frontier_explanation.cpp \
  '            ++figures.Expanded;' \
  '            (void)figures;' \
  "steps window: a list search's count of cells expanded stays at 0"
mutant search/search_explanation.cpp \
  '            ++figures.StepsBack;' \
  '            (void)figures;' \
  "steps window: the depth-first search's steps back go uncounted"
mutant tools/route/vantrell_route.cpp \
  "<< passes[i].size() - 1 << '\n';" \
  "<< passes[i].size() << '\n';" \
  "vantrell-route --trace: a loop elimination pass's route length counts its cells, not its moves"

mutant files/maze_text_messages.cpp \
  'lines = i + 1 == named && count == named' \
  'lines = i + 1 == named' \
  'a maze file with more than five bad rows is said to have "5 and 6 and 995 more"'
mutant search/frontier_explanation.cpp \
  'waiting.size() == 1 ? texts.TakenAlone' \
  'waiting.size() == 0 ? texts.TakenAlone' \
  'a cell alone on the list is said to be taken for being the nearest, the lowest or the longest waiting'
mutant app/lesson_files.cpp \
  'if (lesson.Generator && recipeMakes(*lesson.Generator, world_))' \
  'if (lesson.Generator)' \
  "a lesson whose maze was changed by hand still names the seed its recipe gives"

mutant dialogs/nustatymai_forma.cpp \
  'ProgramSettings settings = inUse_();
    setting(settings);' \
  'ProgramSettings settings;
    setting(settings);' \
  'settings dialog: a control hands back the start values of the settings it did not change'
mutant app/maze_editor.cpp \
  'emit editing();
    Undo();' \
  'Undo();' \
  'a step back leaves the search mode as it was'
mutant scene/maze_pictures.cpp \
  'std::min(world.GridHeight * world.CellSize, Maze.height())' \
  'Maze.height()' \
  'export: the picture of a low maze keeps the blank band below it'
mutant search/frontier_policy.h \
  'static std::int64_t Key(std::int32_t cost, std::int64_t) { return cost; }' \
  'static std::int64_t Key(std::int32_t, std::int64_t) { return 0; }' \
  'uniform cost orders its list by nothing and takes the cells as they came'
mutant search/search_methods.cpp \
  'const std::int32_t cost = state.Cost + stepCost(next);' \
  'const std::int32_t cost = state.Cost + 1;' \
  'a step costs 1 whatever the cell it enters'
mutant search/frontier_policy.h \
  'static std::int64_t Key(std::int32_t cost, std::int64_t distance) { return cost + distance; }' \
  'static std::int64_t Key(std::int32_t cost, std::int64_t distance) { return cost + 3 * distance; }' \
  'A* guesses more than the cost left and misses the cheapest route'
mutant search/search_copy.cpp \
  '    if (!world.Terrain.empty()) {' \
  '    if (false) {' \
  'a search recorded on a copy of the maze walks on grass'
mutant platform/lesson_file.cpp \
  "if (digit < u'0' || digit > u'9' || !GroundOfCost(digit - u'0'))" \
  "if (digit < u'0' || digit > u'9')" \
  "a lesson's terrain takes any digit for a ground"
mutant platform/lesson_walk_reading.cpp \
  'return walk_->TakeString(row) && AreGroundDigits(row);' \
  'return walk_->TakeString(row);' \
  "a lesson read straight from the walk takes any character for a ground"
mutant maze/terrain.cpp \
  'all &= ground;' \
  'all |= ground;' \
  "terrain rows: any character passes for a ground's digit"
mutant platform/strict_json_walk.cpp \
  "if (carriageReturn && End - At >= 2 && At[0] == '\\\\' && At[1] == 'n')" \
  'if (false)' \
  'a maze left in the bytes takes CR LF for two line breaks'
mutant platform/strict_json_walk.cpp \
  'if (At != line)
                    MazeLines.emplace_back' \
  'if (true)
                    MazeLines.emplace_back' \
  'a maze left in the bytes ends with an empty line where its text ends with a break'
mutant platform/strict_json_walk.cpp \
  "_mm_set1_epi8(StopAtDelete ? 0x7F : '\"')" \
  "_mm_set1_epi8('\"')" \
  'a maze with DEL, which the maze reader takes for no text, is left in the bytes unjudged'
mutant platform/strict_json_walk.cpp \
  "_mm256_set1_epi8(stopAtDelete ? 0x7F : '\"')" \
  "_mm256_set1_epi8('\"')" \
  'a long row of a maze with DEL, which the maze reader takes for no text, is left in the bytes unjudged'
mutant platform/strict_json_walk.cpp \
  "if (At != End && (*At == 'e' || *At == 'E')) {
        QtMayReadOtherwise = true;" \
  "if (At != End && (*At == 'e' || *At == 'E')) {" \
  'a number Qt cannot hold, where the walk passes over it, leaves the lesson read'
mutant platform/strict_json_walk.cpp \
  'if (startsWithByteOrderMark())
        QtMayReadOtherwise = true;' \
  'if (false)
        QtMayReadOtherwise = true;' \
  'a text opening with a byte-order mark is read with the mark Qt drops'
mutant platform/lesson_walk_reading.cpp \
  'length += byte >= 0xF0;' \
  '' \
  "a title's character beyond the BMP counts once, not twice as Qt counts it"
mutant maze/terrain.cpp \
  'column[r] = static_cast<std::uint8_t>(band[r][x]' \
  'column[r] = static_cast<std::uint8_t>(band[0][x]' \
  "terrain rows: every row of a band takes the grounds of its first"

mutant app/maze_edits.cpp \
  'SetGround(world_, change->X, change->Y, change->GroundBefore);' \
  'SetGround(world_, change->X, change->Y, change->GroundAfter);' \
  'terrain: Undo leaves the grounds a stroke painted'
mutant app/maze_editor.cpp \
  'const std::int32_t value = brush_ ? 0 : (before == 1 ? 0 : 1);' \
  'const std::int32_t value = before == 1 ? 0 : 1;' \
  'terrain: a ground brush toggles walls instead of laying its ground'
mutant app/maze_editor.cpp \
  'if (before != stroke_.Value || (brush_ && groundBefore != stroke_.Paints))' \
  'if (before != stroke_.Value)' \
  'terrain: a drag of a ground skips the pathways it crosses'
mutant maze/maze_snapshot.cpp \
  'world.Terrain = std::move(terrain);' \
  'world.Terrain.clear();' \
  'terrain: a maze put back by Undo loses its grounds'
mutant scene/maze_scene.cpp \
  'case Ground::Mud: return GroundTiles()[1];' \
  'case Ground::Mud: return GroundTiles()[2];' \
  'terrain: mud is drawn with the water tile'
mutant app/maze_files.cpp \
  'if (HasTerrain(world_))' \
  'if (HasTerrain(world_) && world_.GridWidth < 0)' \
  'terrain: a maze file saved from terrain says nothing'
mutant scene/worksheet.cpp \
  'case Ground::Mud: return {165, 165, 165};' \
  'case Ground::Mud: return {230, 230, 230};' \
  'terrain: the worksheet prints mud as light as sand'
mutant app/lesson_files.cpp \
  '    lesson.Terrain = TerrainRows(world_);' \
  '' \
  'terrain: Save lesson leaves the terrain out'
mutant maze/terrain.cpp \
  'if (world.MazeGrid == nullptr || world.MazeGrid[x][y] != 0)' \
  'if (world.MazeGrid == nullptr)' \
  'terrain: a wall is written into a lesson with the ground under it'
# How often ORIGINAL occurs in FILE.
occurrences() { FROM=$2 perl -0777 -ne '$n = () = /\Q$ENV{FROM}\E/g; print $n' "$1"; }
# Replaces the one ORIGINAL in FILE by MUTATED.
apply() { FROM=$2 TO=$3 perl -0777 -pi -e 's/\Q$ENV{FROM}\E/$ENV{TO}/' "$1"; }

echo "Copying the tree to $copy"
mkdir -p "$copy"
# Tracked and new files as they are now, uncommitted edits included. Only files whose contents
# differ are copied, and they get a fresh time, so the kept build sees exactly what changed.
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue
  if ! cmp -s "$file" "$copy/$file"; then
    mkdir -p "$copy/$(dirname "$file")"
    cp "$file" "$copy/$file"
  fi
done < <(git ls-files -z --cached --others --exclude-standard)

echo "Configuring and building the fast tests once in $build"
cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVANTRELL_BUILD_BENCHMARKS=OFF >"$work/configure.log" 2>&1 \
  || { tail -n 30 "$work/configure.log" >&2; exit 1; }
cmake --build "$build" >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log" >&2; exit 1; }
ctest --test-dir "$build" -L 'unit|gui' -j "$jobs" >"$work/pristine.log" 2>&1 \
  || { tail -n 30 "$work/pristine.log" >&2; echo "the fast tests fail without any fault" >&2; exit 1; }

results=()
survivors=0
for i in "${!names[@]}"; do
  name=${names[$i]} file=${files[$i]}
  [[ -z $only || $name == *"$only"* ]] || continue
  target=$copy/$file
  count=$(occurrences "$target" "${originals[$i]}")
  if [[ $count != 1 ]]; then
    results+=("does not apply ($count matches)|$file|$name")
    survivors=$((survivors + 1))
    continue
  fi
  echo "Fault $((i + 1)): $name"
  apply "$target" "${originals[$i]}" "${mutations[$i]}"
  log=$work/mutant-$((i + 1)).log
  if ! cmake --build "$build" >"$log" 2>&1; then
    result="does not build"
    survivors=$((survivors + 1))
  elif ctest --test-dir "$build" -L 'unit|gui' -j "$jobs" --stop-on-failure --output-on-failure >>"$log" 2>&1; then
    result="SURVIVED"
    survivors=$((survivors + 1))
  else
    failed=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Failed.*/\1/p' "$log" | head -n 1)
    failed_case=$(sed -n 's/^\[  FAILED  \] \([^ ,]*\).*/\1/p' "$log" | head -n 1)
    result="caught by ${failed:-a failing test}${failed_case:+ ($failed_case)}"
  fi
  cp "$source_tree/$file" "$target"
  results+=("$result|$file|$name")
done

# Leave the build matching the clean copy, so that the next run starts from it.
cmake --build "$build" >"$work/build.log" 2>&1 || true

echo
printf '%-3s %-72s %-26s %s\n' "#" "fault" "file" "result"
n=0
for row in "${results[@]}"; do
  IFS='|' read -r result file name <<<"$row"
  n=$((n + 1))
  printf '%-3s %-72s %-26s %s\n' "$n" "$name" "$file" "$result"
done
echo
if ((survivors == 0)); then
  echo "All ${#results[@]} faults were caught."
else
  echo "$survivors of ${#results[@]} faults were not caught."
  exit 1
fi
