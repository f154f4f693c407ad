#include "search/search_exercise.h"

#include "search/grid_moves.h"
#include "search/search_explanation.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// The exercise's texts, found by the translators under the window's name for the exercise.
constexpr const char* Context = "SearchPrediction";

constexpr const char* SeedText = VANTRELL_TEXT("SearchPrediction", "seed %1");
constexpr const char* GoOnFromRightCellText =
    VANTRELL_TEXT("SearchPrediction", "Click the cell framed in green, or press Space, to go on.");
constexpr const char* WallText =
    VANTRELL_TEXT("SearchPrediction", "%1 is a wall: the search only takes pathway cells. Not counted; try again.");
constexpr const char* NotOutlinedText = VANTRELL_TEXT(
    "SearchPrediction", "%1 is not one of the outlined cells, nor beside one. Not counted; try again.");
constexpr const char* TooFarText = VANTRELL_TEXT(
    "SearchPrediction", "%1 is too far from the cells the search can take now. Not counted; try again.");
constexpr const char* OutlineFirstText =
    VANTRELL_TEXT("SearchPrediction", "Outline a cell with the arrow keys first, then press Enter.");
constexpr const char* NoSettingsText = VANTRELL_TEXT("SearchPrediction", "none");
constexpr const char* SettingsText = VANTRELL_TEXT("SearchPrediction", "distance ordering %1, loop elimination %2");
constexpr const char* OnText = VANTRELL_TEXT("SearchPrediction", "on");
constexpr const char* OffText = VANTRELL_TEXT("SearchPrediction", "off");
constexpr const char* EndText = VANTRELL_TEXT("SearchPrediction", "Exercise over: %1 of %2 answered right.");
constexpr const char* MethodText = VANTRELL_TEXT("SearchPrediction", "Method: %1");
constexpr const char* SettingsLineText = VANTRELL_TEXT("SearchPrediction", "Settings: %1");
constexpr const char* GeneratedText = VANTRELL_TEXT("SearchPrediction", "Maze generated from seed %1");
constexpr const char* PromptText = VANTRELL_TEXT("SearchPrediction", "Your move: click the cell the search takes next.");
constexpr const char* NotThisOneText = VANTRELL_TEXT("SearchPrediction", "Not this one: the search takes %1.");
constexpr const char* HowToGoOnText = VANTRELL_TEXT("SearchPrediction", "Click it or press Space to go on.");
constexpr const char* ScoreText = VANTRELL_TEXT("SearchPrediction", "Right: %1 of %2");
constexpr const char* RightText = VANTRELL_TEXT("SearchPrediction", "Right: the search takes %1.");
constexpr const char* OutlinedText = VANTRELL_TEXT("SearchPrediction", "Outlined: %1.");
constexpr const char* DepthFirstRuleText = VANTRELL_TEXT(
    "SearchPrediction", "Ties: of moves equally near the destination, the search takes the first in the order %1.");
constexpr const char* GreedyRuleText = VANTRELL_TEXT(
    "SearchPrediction", "Ties: of cells equally near the destination, the search takes the one that joined the list "
                        "first.");
constexpr const char* AStarRuleText = VANTRELL_TEXT(
    "SearchPrediction", "Ties: of cells with the same sum, the search takes the one that joined the list first.");
constexpr const char* UniformCostRuleText = VANTRELL_TEXT(
    "SearchPrediction", "Ties: of cells with the same cost from the start, the search takes the one that joined the "
                        "list first.");
constexpr const char* DepthFirstTieText = VANTRELL_TEXT(
    "SearchPrediction", "%1 is as near as %2; the tie goes to %2: %3 comes before %4 in the order %5.");
constexpr const char* GreedyTieText =
    VANTRELL_TEXT("SearchPrediction", "%1 is as near as %2; the tie goes to %2, which joined the list first.");
constexpr const char* AStarTieText =
    VANTRELL_TEXT("SearchPrediction", "%1 has the same sum as %2; the tie goes to %2, which joined the list first.");
constexpr const char* UniformCostTieText =
    VANTRELL_TEXT("SearchPrediction", "%1 has the same cost as %2; the tie goes to %2, which joined the list first.");

std::string say(const Wording& wording, const char* text, std::initializer_list<std::string_view> arguments = {})
{
    return FillText(wording.Text(Context, text), arguments);
}

std::string methodName(const Wording& wording, SearchMethod method)
{
    // As the menu and the report name it.
    return wording.Text("SearchMethod", std::string(MethodName(method)).c_str());
}

// A name or title typed with a tab or a line break would break the score's line apart.
std::string field(std::string text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

void SearchExercise::Begin(ExerciseSubject subject)
{
    subject_ = std::move(subject);
    running_ = true;
    scored_ = true;
    rightVerdict_.reset();
    ruleAt_.reset();
    nameAsked_ = false; // each exercise's score is its student's own
    student_.clear();
    answers_.Clear();
    question_ = nullptr;
    rightShown_ = false;
}

void SearchExercise::Stop()
{
    running_ = false;
}

void SearchExercise::DropQuestion()
{
    question_ = nullptr;
    rightShown_ = false;
}

bool SearchExercise::StandAt(std::int32_t position, std::optional<RoutePoint> head)
{
    // Standing here again after a step back: the answers of the steps it undid go.
    answers_.TakeBackFrom(position);
    rightShown_ = false;
    wrongCell_.reset();
    notice_ = Notice::None;
    outlined_.reset();
    head_ = head;
    question_ = QuestionAt(subject_.Questions, position);
    if (question_ != nullptr && answers_.Answered(position))
        question_ = nullptr;
    // The rule for ties is said once, with the first question the exercise asks (which need not be
    // the search's first when it was turned on mid-replay).
    if (question_ != nullptr && !ruleAt_)
        ruleAt_ = question_->Step;
    return question_ != nullptr;
}

ExerciseResponse SearchExercise::Pick(RoutePoint cell, const TMazeWorld& world)
{
    if (question_ == nullptr)
        return {};
    if (rightShown_) {
        if (cell == question_->Answer)
            return GoOn();
        notice_ = Notice::GoOnFromRightCell;
        return {.Taken = true, .Shown = true};
    }
    rightVerdict_.reset();
    switch (JudgeAnswer(*question_, cell, world)) {
    case AnswerVerdict::Right:
        return answer(true);
    case AnswerVerdict::Wrong:
        wrongCell_ = cell;
        return answer(false);
    case AnswerVerdict::Wall:
        notice_ = Notice::Wall;
        break;
    case AnswerVerdict::TooFar:
        notice_ = candidatesOutlined_ ? Notice::NotOutlined : Notice::TooFar;
        break;
    }
    noticeCell_ = cell;
    return {.Taken = true, .Shown = true};
}

ExerciseResponse SearchExercise::answer(bool right)
{
    answers_.Answer(question_->Step, right);
    if (right) {
        rightVerdict_ = question_->Answer;
        ExerciseResponse response = GoOn();
        response.Scored = true;
        return response;
    }
    rightShown_ = true;
    notice_ = Notice::None;
    outlined_.reset();
    return {.Taken = true, .Scored = true, .Shown = true};
}

ExerciseResponse SearchExercise::GoOn()
{
    if (question_ == nullptr)
        return {};
    if (!answers_.Answered(question_->Step))
        return {.Taken = true}; // a question is answered before the replay goes on
    question_ = nullptr;
    rightShown_ = false;
    return {.Taken = true, .GoesOn = true};
}

bool SearchExercise::TakesKey(ExerciseKey key) const
{
    return question_ != nullptr && (key != ExerciseKey::Space || rightShown_);
}

ExerciseResponse SearchExercise::Key(ExerciseKey key, const TMazeWorld& world)
{
    if (!TakesKey(key))
        return {};
    switch (key) {
    case ExerciseKey::Left: return moveOutline(OutlineMove::Left);
    case ExerciseKey::Up: return moveOutline(OutlineMove::Up);
    case ExerciseKey::Right: return moveOutline(OutlineMove::Right);
    case ExerciseKey::Down: return moveOutline(OutlineMove::Down);
    case ExerciseKey::Space: return GoOn();
    case ExerciseKey::Enter: break;
    }
    if (rightShown_)
        return GoOn(); // Enter goes on too, whatever is outlined
    if (outlined_)
        return Pick(*outlined_, world);
    notice_ = Notice::OutlineFirst;
    return {.Taken = true, .Shown = true};
}

ExerciseResponse SearchExercise::moveOutline(OutlineMove move)
{
    if (rightShown_)
        return {.Taken = true};
    rightVerdict_.reset();
    std::optional<RoutePoint> from = outlined_;
    if (!from)
        from = head_ ? *head_ : question_->Candidates.front();
    if (const std::optional<RoutePoint> to = MoveOutline(*question_, *from, move)) {
        outlined_ = to;
        notice_ = Notice::None;
        return {.Taken = true, .Shown = true};
    }
    if (outlined_)
        return {.Taken = true};
    // Nothing lies that way from the head: start on the first candidate the key reaches from the
    // far side, so that every key does something.
    outlined_ = question_->Candidates.front();
    return {.Taken = true, .Shown = true};
}

ExerciseMarks SearchExercise::Marks() const
{
    ExerciseMarks marks;
    if (question_ == nullptr)
        return marks;
    if (rightShown_) {
        marks.RightCell = question_->Answer;
        marks.WrongCell = wrongCell_;
    } else {
        if (candidatesOutlined_)
            marks.Candidates = question_->Candidates;
        marks.Outlined = outlined_;
    }
    return marks;
}

void SearchExercise::SetStudentName(std::string name)
{
    student_ = std::move(name);
    nameAsked_ = true;
}

std::string SearchExercise::settingsText(const Wording& wording) const
{
    if (subject_.Method != SearchMethod::DepthFirst || !subject_.Setup)
        return say(wording, NoSettingsText);
    const auto onOff = [&](bool on) { return say(wording, on ? OnText : OffText); };
    return say(wording, SettingsText, {onOff(subject_.Setup->DistanceOrdering), onOff(subject_.Setup->LoopElimination)});
}

std::string SearchExercise::tieRule(const Wording& wording) const
{
    switch (subject_.Method) {
    case SearchMethod::DepthFirst:
        if (subject_.Setup && subject_.Setup->DistanceOrdering)
            return say(wording, DepthFirstRuleText, {TieOrderText(wording)});
        return {};
    case SearchMethod::GreedyBestFirst:
        return say(wording, GreedyRuleText);
    case SearchMethod::AStar:
        return say(wording, AStarRuleText);
    case SearchMethod::UniformCost:
        return say(wording, UniformCostRuleText);
    case SearchMethod::BreadthFirst:
        break;
    }
    return {};
}

std::string SearchExercise::tieVerdict(const Wording& wording) const
{
    // A wrong pick that the search would have taken but for its rule for ties: said so, with the
    // rule.
    if (!wrongCell_ || std::find(question_->Tied.begin(), question_->Tied.end(), *wrongCell_) == question_->Tied.end())
        return {};
    const std::string picked = CellName(wording, *wrongCell_);
    const std::string answer = CellName(wording, question_->Answer);
    switch (subject_.Method) {
    case SearchMethod::DepthFirst: {
        if (!head_)
            return {};
        const auto moveTo = [&](RoutePoint cell) { return MoveName(wording, MoveBetween(*head_, cell)); };
        return say(wording, DepthFirstTieText,
                   {picked, answer, moveTo(question_->Answer), moveTo(*wrongCell_), TieOrderText(wording)});
    }
    case SearchMethod::GreedyBestFirst:
        return say(wording, GreedyTieText, {picked, answer});
    case SearchMethod::AStar:
        return say(wording, AStarTieText, {picked, answer});
    case SearchMethod::UniformCost:
        return say(wording, UniformCostTieText, {picked, answer});
    case SearchMethod::BreadthFirst:
        break;
    }
    return {};
}

std::string SearchExercise::noticeText(const Wording& wording) const
{
    const std::string cell = CellName(wording, noticeCell_);
    switch (notice_) {
    case Notice::None: return {};
    case Notice::GoOnFromRightCell: return say(wording, GoOnFromRightCellText);
    case Notice::Wall: return say(wording, WallText, {cell});
    case Notice::NotOutlined: return say(wording, NotOutlinedText, {cell});
    case Notice::TooFar: return say(wording, TooFarText, {cell});
    case Notice::OutlineFirst: return say(wording, OutlineFirstText);
    }
    return {};
}

std::vector<std::string> SearchExercise::Lines(const Wording& wording, std::string_view rightCellCaption) const
{
    std::vector<std::string> lines;
    if (question_ != nullptr && !rightShown_) {
        if (ruleAt_ && question_->Step == *ruleAt_)
            if (std::string rule = tieRule(wording); !rule.empty())
                lines.push_back(std::move(rule));
        lines.push_back(say(wording, PromptText));
    }
    if (question_ != nullptr && rightShown_) {
        std::string tie = tieVerdict(wording);
        lines.push_back(tie.empty() ? say(wording, NotThisOneText, {CellName(wording, question_->Answer)}) : std::move(tie));
        lines.emplace_back(rightCellCaption);
        lines.push_back(say(wording, HowToGoOnText));
    }
    if (notice_ != Notice::None)
        lines.push_back(noticeText(wording));
    lines.push_back(say(wording, ScoreText, {std::to_string(Right()), std::to_string(Asked())}));
    return lines;
}

std::string SearchExercise::Spoken(const Wording& wording, const std::string& panel) const
{
    std::string spoken = panel;
    if (!spoken.empty() && outlined_ && question_ != nullptr && !rightShown_)
        spoken = say(wording, OutlinedText, {CellName(wording, *outlined_)}) + ' ' + spoken;
    if (!spoken.empty() && rightVerdict_)
        spoken = say(wording, RightText, {CellName(wording, *rightVerdict_)}) + ' ' + spoken;
    return spoken;
}

std::string SearchExercise::ScoreLine(const Wording& wording) const
{
    const auto cell = [](RoutePoint point) { return std::to_string(point.X) + ',' + std::to_string(point.Y); };
    // The maze as the teacher's list names it: a generated one by its seed.
    const std::string maze = subject_.Seed ? say(wording, SeedText, {std::to_string(*subject_.Seed)}) : subject_.Maze;
    const std::string fields[] = {maze,
                                  methodName(wording, subject_.Method),
                                  settingsText(wording),
                                  std::to_string(Right()),
                                  std::to_string(Asked()),
                                  field(student_),
                                  field(lessonTitle_),
                                  cell(subject_.Start),
                                  cell(subject_.Goal)};
    std::string line = fields[0];
    for (std::size_t i = 1; i < std::size(fields); ++i)
        line += '\t' + fields[i];
    return line;
}

std::string SearchExercise::EndMessage(const Wording& wording) const
{
    std::string text = say(wording, EndText, {std::to_string(Right()), std::to_string(Asked())});
    text += '\n' + say(wording, MethodText, {methodName(wording, subject_.Method)});
    text += '\n' + say(wording, SettingsLineText, {settingsText(wording)});
    if (subject_.Seed)
        text += '\n' + say(wording, GeneratedText, {std::to_string(*subject_.Seed)});
    return text;
}
