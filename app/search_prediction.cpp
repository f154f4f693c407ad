#include "app/search_prediction.h"

#include "app/maze_editor.h"
#include "app/replay_controller.h"
#include "app/search_session.h"
#include "platform/messages.h"
#include "platform/picture_view.h"
#include "platform/translated_wording.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

std::optional<QString> askName(QWidget* window)
{
    bool ok = false;
    const QString name = QInputDialog::getText(window, SearchPrediction::tr("Copy score"),
                                               SearchPrediction::tr("Your name, to go with the score (optional):"),
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(name) : std::nullopt;
}

// The panel is never wider than this: longer lines wrap.
constexpr int PanelMaxWidth = 300;

QString cellName(RoutePoint cell)
{
    return QString::fromStdString(CellName(TranslatedWording(), cell));
}

// The method's name as the menu and the report show it, in the reader's language.
QString methodName(SearchMethod method)
{
    return QCoreApplication::translate("SearchMethod", std::string(MethodName(method)).c_str());
}

} // namespace

SearchPrediction::SearchPrediction(const TMazeWorld& world, SearchSession& session, const MazeEditor& editor,
                                   ReplayController& replay, PictureView& screen, QObject* parent)
    : QObject(parent)
    , world_(world)
    , session_(session)
    , editor_(editor)
    , replay_(replay)
    , screen_(screen)
{
    connect(&replay_, &ReplayController::positionChanged, this, &SearchPrediction::positionChanged);
    connect(&replay_, &ReplayController::ended, this, &SearchPrediction::ended);
    connect(&replay_, &ReplayController::finished, this, &SearchPrediction::finished);
    screen_.AddOverlay([this](QPainter& painter, const QRect& dirty) { paint(painter, dirty); });
}

void SearchPrediction::SetOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    if (!on_) {
        running_ = false;
        question_ = nullptr;
        replay_.Release();
        show();
        return;
    }
    if (replay_.Active())
        positionChanged(); // asks from where the replay stands
}

void SearchPrediction::SetCandidatesOutlined(bool outlined)
{
    outlineCandidates_ = outlined;
    show();
}

void SearchPrediction::TakeKeysOf(QWidget* window)
{
    window_ = window;
    qApp->installEventFilter(this);
}

void SearchPrediction::begin()
{
    running_ = true;
    scored_ = true;
    verdict_.clear();
    ruleAt_.reset();
    nameAsked_ = false; // each exercise's score is its student's own
    student_.clear();
    start_ = {world_.StartX, world_.StartY};
    goal_ = {world_.GoalX, world_.GoalY};
    answers_.Clear();
    questions_.clear();
    explanation_.reset();
    record_.reset();
    method_ = session_.LastMethod();
    // The maze as the teacher's list names it: a generated one by its seed.
    if (const std::optional<std::uint64_t> seed = editor_.Seed())
        maze_ = tr("seed %1").arg(*seed);
    else
        maze_ = editor_.Description();
    // The questions come from the record the replay shows, on the maze it ran on: the maze as it
    // is, for any change of it ends the replay.
    if (replay_.Replay()) {
        record_ = session_.LastRecord();
        if (record_)
            questions_ = QuestionsOf(*record_, world_);
    }
    emit scoreChanged();
}

void SearchPrediction::positionChanged()
{
    if (!on_ || !replay_.Active())
        return;
    const std::int32_t position = replay_.Position();
    if (position == 0 || !running_)
        begin();
    // Standing here again after a step back: the answers of the steps it undid go.
    const std::int32_t asked = answers_.Asked();
    answers_.TakeBackFrom(position);
    rightShown_ = false;
    wrongCell_.reset();
    notice_.clear();
    outlined_.reset();
    question_ = QuestionAt(questions_, position);
    if (question_ != nullptr && answers_.Answered(position))
        question_ = nullptr;
    if (question_ != nullptr)
        replay_.HoldAt(position);
    else
        replay_.Release();
    show();
    if (asked != answers_.Asked())
        emit scoreChanged();
}

bool SearchPrediction::Pick(RoutePoint cell)
{
    if (question_ == nullptr)
        return false;
    if (rightShown_) {
        if (cell == question_->Answer)
            GoOn();
        else {
            notice_ = tr("Click the cell framed in green, or press Space, to go on.");
            show();
        }
        return true;
    }
    verdict_.clear();
    switch (JudgeAnswer(*question_, cell, world_)) {
    case AnswerVerdict::Right:
        answer(true);
        break;
    case AnswerVerdict::Wrong:
        wrongCell_ = cell;
        answer(false);
        break;
    case AnswerVerdict::Wall:
        notice_ = tr("%1 is a wall: the search only takes pathway cells. Not counted; try again.")
                      .arg(cellName(cell));
        show();
        break;
    case AnswerVerdict::TooFar:
        notice_ = outlineCandidates_
            ? tr("%1 is not one of the outlined cells, nor beside one. Not counted; try again.").arg(cellName(cell))
            : tr("%1 is too far from the cells the search can take now. Not counted; try again.")
                  .arg(cellName(cell));
        show();
        break;
    }
    return true;
}

void SearchPrediction::answer(bool right)
{
    answers_.Answer(question_->Step, right);
    emit scoreChanged();
    if (right) {
        verdict_ = tr("Right: the search takes %1.").arg(cellName(question_->Answer));
        GoOn();
        return;
    }
    rightShown_ = true;
    notice_.clear();
    outlined_.reset();
    show();
}

void SearchPrediction::GoOn()
{
    if (question_ == nullptr)
        return;
    if (!answers_.Answered(question_->Step))
        return; // a question is answered before the replay goes on
    question_ = nullptr;
    rightShown_ = false;
    replay_.Release();
    replay_.StepOnce(); // the step the question was about, at once; then as the replay runs
}

void SearchPrediction::moveOutline(OutlineMove move)
{
    if (question_ == nullptr || rightShown_)
        return;
    verdict_.clear();
    std::optional<RoutePoint> from = outlined_;
    if (!from) {
        if (const std::optional<RoutePoint> head = replay_.Head())
            from = RoutePoint{head->X, head->Y};
        else
            from = question_->Candidates.front();
    }
    if (const std::optional<RoutePoint> to = MoveOutline(*question_, *from, move)) {
        outlined_ = to;
        notice_.clear();
        show();
    } else if (!outlined_) {
        // Nothing lies that way from the head: start on the first candidate the key reaches from
        // the far side, so that every key does something.
        outlined_ = question_->Candidates.front();
        show();
    }
}

bool SearchPrediction::eventFilter(QObject* watched, QEvent* event)
{
    if (question_ == nullptr || window_.isNull())
        return false;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    std::optional<OutlineMove> move;
    bool choose = false;
    bool goOn = false;
    switch (key->key()) {
    case Qt::Key_Left: move = OutlineMove::Left; break;
    case Qt::Key_Right: move = OutlineMove::Right; break;
    case Qt::Key_Up: move = OutlineMove::Up; break;
    case Qt::Key_Down: move = OutlineMove::Down; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: choose = true; break;
    case Qt::Key_Space: goOn = rightShown_; break;
    default: break;
    }
    if (!move && !choose && !goOn)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key comes as a key press, not as the replay's shortcut
        return true;
    }
    if (move)
        moveOutline(*move);
    else if (goOn)
        GoOn();
    else if (rightShown_)
        GoOn(); // Enter goes on too, whatever is outlined
    else if (outlined_)
        Pick(*outlined_);
    else {
        notice_ = tr("Outline a cell with the arrow keys first, then press Enter.");
        show();
    }
    return true;
}

void SearchPrediction::ended()
{
    question_ = nullptr;
    rightShown_ = false;
    show(); // the marks and the panel go with the replay
}

void SearchPrediction::finished()
{
    if (!on_ || !running_)
        return;
    running_ = false;
    ShowMessage(EndMessage());
}

QString SearchPrediction::settingsText() const
{
    const SearchRecord* steps = DepthFirstRecord(record_.get());
    if (method_ != SearchMethod::DepthFirst || steps == nullptr)
        return tr("none");
    const SearchRecord::Setup& setup = steps->SearchSetup();
    return tr("distance ordering %1, loop elimination %2")
        .arg(setup.DistanceOrdering ? tr("on") : tr("off"), setup.LoopElimination ? tr("on") : tr("off"));
}

void SearchPrediction::SetHeading(const QStringList& lines)
{
    heading_ = lines;
    show();
}

QString SearchPrediction::ScoreLine() const
{
    const auto cell = [](RoutePoint point) { return QStringLiteral("%1,%2").arg(point.X).arg(point.Y); };
    // A name or title typed with a tab or a line break would break the line apart.
    const auto field = [](QString text) { return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); };
    return QStringList{maze_, methodName(method_), settingsText(), QString::number(Right()), QString::number(Asked()),
                       field(student_), field(lessonTitle_), cell(start_), cell(goal_)}
        .join(QLatin1Char('\t'));
}

void SearchPrediction::SetStudentName(const QString& name)
{
    student_ = name;
    nameAsked_ = true;
}

void SearchPrediction::CopyScore()
{
    // The name goes with the score; it is asked once per exercise, and may be left empty.
    if (!nameAsked_) {
        const std::optional<QString> name = AskStudentName ? AskStudentName(window_) : askName(window_);
        if (!name)
            return;
        SetStudentName(name->trimmed());
    }
    QApplication::clipboard()->setText(ScoreLine());
}

QString SearchPrediction::EndMessage() const
{
    QString text = tr("Exercise over: %1 of %2 answered right.").arg(Right()).arg(Asked());
    text += QLatin1Char('\n') + tr("Method: %1").arg(methodName(method_));
    text += QLatin1Char('\n') + tr("Settings: %1").arg(settingsText());
    if (const std::optional<std::uint64_t> seed = editor_.Seed())
        text += QLatin1Char('\n') + tr("Maze generated from seed %1").arg(*seed);
    return text;
}

QString SearchPrediction::rightCellCaption() const
{
    // The step's own caption names the rule that decides it; a list search that takes the
    // destination says only that, so its method's rule for taking is added.
    const std::int32_t step = question_->Step + 1;
    std::string caption;
    if (record_) {
        if (!explanation_)
            explanation_ = std::make_shared<const MethodExplanation>(ExplainRecord(*record_, TranslatedWording()));
        caption = std::visit([&](const auto& explained) { return std::string(explained.CaptionAt(step)); },
                             *explanation_);
        const auto* frontier = std::get_if<FrontierExplanation>(explanation_.get());
        const FrontierRecord* searched = FrontierRecordOf(record_.get());
        if (frontier != nullptr && searched != nullptr && question_->Answer == searched->Goal()) {
            const std::int32_t line = frontier->LineAt(step);
            if (line >= 0)
                caption += ' ' + frontier->Pseudocode()[static_cast<std::size_t>(line)];
        }
    }
    return QString::fromStdString(caption);
}

QString SearchPrediction::tieRule() const
{
    switch (method_) {
    case SearchMethod::DepthFirst:
        if (const SearchRecord* steps = DepthFirstRecord(record_.get()); steps && steps->SearchSetup().DistanceOrdering)
            return tr("Ties: of moves equally near the destination, the search takes the first in the order %1.")
                .arg(QString::fromStdString(TieOrderText(TranslatedWording())));
        return {};
    case SearchMethod::GreedyBestFirst:
        return tr("Ties: of cells equally near the destination, the search takes the one that joined the list "
                  "first.");
    case SearchMethod::AStar:
        return tr("Ties: of cells with the same sum, the search takes the one that joined the list first.");
    case SearchMethod::BreadthFirst:
        break;
    }
    return {};
}

QString SearchPrediction::tieVerdict() const
{
    // A wrong pick that the search would have taken but for its rule for ties: said so, with the
    // rule.
    if (!wrongCell_ || std::find(question_->Tied.begin(), question_->Tied.end(), *wrongCell_) == question_->Tied.end())
        return {};
    const QString picked = cellName(*wrongCell_);
    const QString answer = cellName(question_->Answer);
    switch (method_) {
    case SearchMethod::DepthFirst: {
        const std::optional<RoutePoint> head = replay_.Head();
        if (!head)
            return {};
        const auto moveTo = [&](RoutePoint cell) {
            const SearchRecord::Move moves[4] = {SearchRecord::Move::Left, SearchRecord::Move::Up,
                                                 SearchRecord::Move::Right, SearchRecord::Move::Down};
            const int dx = cell.X - head->X;
            const int dy = cell.Y - head->Y;
            const int d = dx < 0 ? 0 : dy < 0 ? 1 : dx > 0 ? 2 : 3;
            return QString::fromStdString(MoveName(TranslatedWording(), moves[d]));
        };
        return tr("%1 is as near as %2; the tie goes to %2: %3 comes before %4 in the order %5.")
            .arg(picked, answer, moveTo(question_->Answer), moveTo(*wrongCell_),
                 QString::fromStdString(TieOrderText(TranslatedWording())));
    }
    case SearchMethod::GreedyBestFirst:
        return tr("%1 is as near as %2; the tie goes to %2, which joined the list first.").arg(picked, answer);
    case SearchMethod::AStar:
        return tr("%1 has the same sum as %2; the tie goes to %2, which joined the list first.").arg(picked, answer);
    case SearchMethod::BreadthFirst:
        break;
    }
    return {};
}

void SearchPrediction::tellReader()
{
    // A screen reader reads the exercise where it reads the maze: in the picture's description,
    // which tells it of each change. The picture's own description comes back after.
    QString spoken = lines_.join(QLatin1Char(' '));
    if (!spoken.isEmpty() && outlined_ && question_ != nullptr && !rightShown_)
        spoken = tr("Outlined: %1.").arg(cellName(*outlined_)) + QLatin1Char(' ') + spoken;
    if (!spoken.isEmpty() && !verdict_.isEmpty())
        spoken = verdict_ + QLatin1Char(' ') + spoken;
    if (spoken == spoken_)
        return;
    if (spoken_.isEmpty())
        description_ = screen_.accessibleDescription();
    spoken_ = spoken;
    screen_.setAccessibleDescription(spoken.isEmpty() ? description_ : spoken);
}

void SearchPrediction::show()
{
    const QRect oldMarks = marksArea_;
    const QRect oldPanel = panelArea_;
    const PredictionMarks oldMarkCells = marks_;
    const QStringList oldLines = lines_;
    marks_ = {};
    lines_.clear();
    marksArea_ = {};
    panelArea_ = {};
    if (on_ && running_ && replay_.Active()) {
        if (question_ != nullptr) {
            if (rightShown_) {
                marks_.RightCell = question_->Answer;
                marks_.WrongCell = wrongCell_;
            } else {
                if (outlineCandidates_)
                    marks_.Candidates = question_->Candidates;
                marks_.Outlined = outlined_;
            }
        }
        const auto addArea = [&](RoutePoint cell) { marksArea_ |= PredictionMarkArea(cell, world_.CellSize); };
        std::for_each(marks_.Candidates.begin(), marks_.Candidates.end(), addArea);
        for (const std::optional<RoutePoint>& cell : {marks_.Outlined, marks_.RightCell, marks_.WrongCell})
            if (cell)
                addArea(*cell);

        lines_ << heading_; // the lesson's title and instructions, when a lesson set them
        // The rule for ties, once, with the first question the exercise asks (which need not be
        // the search's first when it was turned on mid-replay), for a method whose picks can tie.
        if (question_ != nullptr && !rightShown_) {
            if (!ruleAt_)
                ruleAt_ = question_->Step;
            if (question_->Step == *ruleAt_)
                if (const QString rule = tieRule(); !rule.isEmpty())
                    lines_ << rule;
        }
        if (question_ != nullptr && !rightShown_)
            lines_ << tr("Your move: click the cell the search takes next.");
        if (rightShown_) {
            const QString tie = tieVerdict();
            lines_ << (tie.isEmpty() ? tr("Not this one: the search takes %1.").arg(cellName(question_->Answer)) : tie);
            lines_ << rightCellCaption();
            lines_ << tr("Click it or press Space to go on.");
        }
        if (!notice_.isEmpty())
            lines_ << notice_;
        lines_ << tr("Right: %1 of %2").arg(Right()).arg(Asked());

        // Measured now, drawn when next shown: a fast replay steps far more often than it is shown.
        if (lines_ != oldLines || panelSize_.isEmpty()) {
            panelSize_ = PredictionPanelSize(lines_, PanelMaxWidth);
            panel_ = QImage();
        }
        const QRect visible = screen_.ShownArea();
        panelArea_ = PlacePredictionPanel(replay_.LegendArea(), visible, panelSize_);
    }
    // The pointing hand while a pick is awaited, as in the modes that take one.
    const bool awaiting = question_ != nullptr;
    if (awaiting != awaitingShown_) {
        awaitingShown_ = awaiting;
        screen_.setCursor(awaiting ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    tellReader();
    if (AnswerPending() != pendingShown_) {
        pendingShown_ = AnswerPending();
        emit answerPendingChanged();
    }
    // Only what changed is shown afresh: most steps of a replay change nothing here.
    const bool marksChanged = oldMarks != marksArea_ || oldMarkCells.Candidates != marks_.Candidates
        || oldMarkCells.Outlined != marks_.Outlined || oldMarkCells.RightCell != marks_.RightCell
        || oldMarkCells.WrongCell != marks_.WrongCell;
    if (marksChanged) {
        screen_.RefreshArea(oldMarks);
        screen_.RefreshArea(marksArea_);
    }
    if (oldPanel != panelArea_ || oldLines != lines_) {
        screen_.RefreshArea(oldPanel);
        screen_.RefreshArea(panelArea_);
    }
}

void SearchPrediction::paint(QPainter& painter, const QRect& dirty) const
{
    if (marksArea_.intersects(dirty))
        DrawPredictionMarks(painter, world_.CellSize, marks_);
    if (!panelArea_.intersects(dirty))
        return;
    if (panel_.isNull()) {
        panel_ = QImage(panelSize_, QImage::Format_ARGB32_Premultiplied);
        panel_.fill(Qt::transparent);
        QPainter panelPainter(&panel_);
        DrawPredictionPanel(panelPainter, QRect(QPoint(0, 0), panelSize_), lines_);
    }
    painter.drawImage(panelArea_.topLeft(), panel_);
}
