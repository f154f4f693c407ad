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
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

namespace {

std::optional<QString> askName(QWidget* window)
{
    bool ok = false;
    const QString name = QInputDialog::getText(window, SearchPrediction::tr("Copy score"),
                                               SearchPrediction::tr("Your name, to go with the score (optional):"),
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(name) : std::nullopt;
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
    screen_.AddOverlay([this](QPainter& painter, const QRect& dirty) { overlay_.Paint(painter, dirty); });
}

void SearchPrediction::SetOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    if (!on_) {
        exercise_.Stop();
        exercise_.DropQuestion();
        replay_.Release();
        show();
        return;
    }
    if (replay_.Active())
        positionChanged(); // asks from where the replay stands
}

void SearchPrediction::SetCandidatesOutlined(bool outlined)
{
    exercise_.SetCandidatesOutlined(outlined);
    show();
}

void SearchPrediction::begin()
{
    explanation_.reset();
    record_.reset();
    ExerciseSubject subject;
    subject.Method = session_.LastMethod();
    subject.Maze = editor_.Description().toStdString();
    subject.Seed = editor_.Seed();
    subject.Start = {world_.StartX, world_.StartY};
    subject.Goal = {world_.GoalX, world_.GoalY};
    // The questions come from the record the replay shows, on the maze it ran on: the maze as it
    // is, for any change of it ends the replay.
    if (replay_.Replay()) {
        record_ = session_.LastRecord();
        if (record_) {
            subject.Questions = QuestionsOf(*record_, world_);
            if (const SearchRecord* steps = DepthFirstRecord(record_.get()))
                subject.Setup = steps->SearchSetup();
        }
    }
    exercise_.Begin(std::move(subject));
    emit scoreChanged();
}

void SearchPrediction::positionChanged()
{
    if (!on_ || !replay_.Active())
        return;
    const std::int32_t position = replay_.Position();
    if (position == 0 || !exercise_.Running())
        begin();
    const std::int32_t asked = exercise_.Asked();
    if (exercise_.StandAt(position, replay_.Head()))
        replay_.HoldAt(position);
    else
        replay_.Release();
    show();
    if (asked != exercise_.Asked())
        emit scoreChanged();
}

bool SearchPrediction::Pick(RoutePoint cell)
{
    const ExerciseResponse response = exercise_.Pick(cell, world_);
    respond(response);
    return response.Taken;
}

void SearchPrediction::GoOn()
{
    respond(exercise_.GoOn());
}

void SearchPrediction::PressKey(ExerciseKey key)
{
    respond(exercise_.Key(key, world_));
}

void SearchPrediction::respond(const ExerciseResponse& response)
{
    if (response.Scored)
        emit scoreChanged();
    if (response.GoesOn) {
        replay_.Release();
        replay_.StepOnce(); // the step the question was about, at once; then as the replay runs
    } else if (response.Shown) {
        show();
    }
}

void SearchPrediction::ended()
{
    exercise_.DropQuestion();
    show(); // the marks and the panel go with the replay
}

void SearchPrediction::finished()
{
    if (!on_ || !exercise_.Running())
        return;
    exercise_.Stop();
    ShowMessage(EndMessage());
}

void SearchPrediction::SetHeading(const QStringList& lines)
{
    heading_ = lines;
    show();
}

void SearchPrediction::SetStudentName(const QString& name)
{
    exercise_.SetStudentName(name.toStdString());
}

void SearchPrediction::SetLessonTitle(const QString& title)
{
    exercise_.SetLessonTitle(title.toStdString());
}

bool SearchPrediction::AnswerPending() const
{
    return exercise_.AnswerPending();
}

QString SearchPrediction::ScoreLine() const
{
    return QString::fromStdString(exercise_.ScoreLine(TranslatedWording()));
}

void SearchPrediction::CopyScore()
{
    // The name goes with the score; it is asked once per exercise, and may be left empty.
    if (!exercise_.StudentNameAsked()) {
        QWidget* window = screen_.window();
        const std::optional<QString> name = AskStudentName ? AskStudentName(window) : askName(window);
        if (!name)
            return;
        SetStudentName(name->trimmed());
    }
    QApplication::clipboard()->setText(ScoreLine());
}

QString SearchPrediction::EndMessage() const
{
    return QString::fromStdString(exercise_.EndMessage(TranslatedWording()));
}

QString SearchPrediction::rightCellCaption() const
{
    // The step's own caption names the rule that decides it; a list search that takes the
    // destination says only that, so its method's rule for taking is added.
    const SearchQuestion& question = *exercise_.Question();
    const std::int32_t step = question.Step + 1;
    std::string caption;
    if (record_) {
        if (!explanation_)
            explanation_ = std::make_shared<const MethodExplanation>(ExplainRecord(*record_, TranslatedWording()));
        caption = std::visit([&](const auto& explained) { return std::string(explained.CaptionAt(step)); },
                             *explanation_);
        const auto* frontier = std::get_if<FrontierExplanation>(explanation_.get());
        const FrontierRecord* searched = FrontierRecordOf(record_.get());
        if (frontier != nullptr && searched != nullptr && question.Answer == searched->Goal()) {
            const std::int32_t line = frontier->LineAt(step);
            if (line >= 0)
                caption += ' ' + frontier->Pseudocode()[static_cast<std::size_t>(line)];
        }
    }
    return QString::fromStdString(caption);
}

void SearchPrediction::tellReader()
{
    // A screen reader reads the exercise where it reads the maze: in the picture's description,
    // which tells it of each change. The picture's own description comes back after.
    const std::string panel = overlay_.Lines().join(QLatin1Char(' ')).toStdString();
    const QString spoken = QString::fromStdString(exercise_.Spoken(TranslatedWording(), panel));
    if (spoken == spoken_)
        return;
    if (spoken_.isEmpty())
        description_ = screen_.accessibleDescription();
    spoken_ = spoken;
    screen_.setAccessibleDescription(spoken.isEmpty() ? description_ : spoken);
}

void SearchPrediction::show()
{
    std::vector<QRect> changed;
    if (on_ && exercise_.Running() && replay_.Active()) {
        const bool rightShown = exercise_.ShowingRightCell() && exercise_.Question() != nullptr;
        const std::string caption = rightShown ? rightCellCaption().toStdString() : std::string();
        QStringList lines = heading_; // the lesson's title and instructions, when a lesson set them
        for (const std::string& line : exercise_.Lines(TranslatedWording(), caption))
            lines << QString::fromStdString(line);
        changed = overlay_.Show(exercise_.Marks(), world_.CellSize, lines, replay_.LegendArea(), screen_.ShownArea());
    } else {
        changed = overlay_.Hide();
    }
    // The pointing hand while a pick is awaited, as in the modes that take one.
    const bool awaiting = exercise_.Waiting();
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
    for (const QRect& area : changed)
        screen_.RefreshArea(area);
}
