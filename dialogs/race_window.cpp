#include "dialogs/race_window.h"

#include "dialogs/dialog_window.h"
#include "dialogs/search_report_text.h"
#include "platform/translated_wording.h"
#include "search/search_method.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Room the window needs around the panels: the margins and gaps of its layouts, and the window
// system's frame (pixels).
constexpr int Margin = 9;
constexpr int Gap = 8;
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 40;

} // namespace

RacePanelView::RacePanelView(const RaceScreen& race, std::size_t index, double scale, QWidget* parent)
    : QWidget(parent)
    , race_(race)
    , index_(index)
    , scale_(scale)
{
    const QSize size = race.Area().size();
    setFixedSize(std::max(1, static_cast<int>(std::lround(size.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(size.height() * scale))));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RacePanelView::ShowChanged(const QRegion& changed)
{
    const QPoint origin = race_.Area().topLeft();
    for (const QRect& rect : changed) {
        const QRectF shown(QRectF(rect.translated(-origin)).topLeft() * scale_, QSizeF(rect.size()) * scale_);
        update(shown.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

void RacePanelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& picture = race_.Picture(index_);
    const QRect area = race_.Area();
    if (scale_ == 1.0) {
        // At actual size, pixel for pixel.
        for (const QRect& rect : event->region())
            painter.drawImage(rect.topLeft(), picture, rect.translated(area.topLeft()));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& rect : event->region()) {
        const QRectF source(QPointF(rect.topLeft()) / scale_ + QPointF(area.topLeft()), QSizeF(rect.size()) / scale_);
        painter.drawImage(QRectF(rect), picture, source);
    }
}

RaceWindow::RaceWindow(QWidget* parent)
    : ProgramDialog(parent, Placement::Beside)
{
    setWindowTitle(tr("Race the methods"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont(DialogTextHeight + 1));

    NoticeLabel = new QLabel(this);
    NoticeLabel->setWordWrap(true);
    NoticeLabel->hide();
    StepLabel = new QLabel(this);
    // Its text changes at every step: a fixed height, and a width the layout gives it, so that a
    // new text never lays the window out again.
    StepLabel->setFixedHeight(StepLabel->fontMetrics().lineSpacing());
    StepLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    panelArea_ = new QWidget(this);
    grid_ = new QGridLayout(panelArea_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(Gap);

    const auto action = [this](const QString& text, const char* key) {
        auto* made = new QAction(text, this);
        made->setShortcut(QKeySequence(QString::fromLatin1(key)));
        made->setShortcutContext(Qt::WindowShortcut);
        addAction(made);
        return made;
    };
    PauseAction = action(tr("&Pause"), "Space");
    PauseAction->setCheckable(true);
    StepAction = action(tr("S&tep"), "Right");
    StepBackAction = action(tr("Step &back"), "Left");
    SkipAction = action(tr("S&kip to the end"), "End");
    connect(PauseAction, &QAction::triggered, this, &RaceWindow::togglePause);
    connect(StepAction, &QAction::triggered, this, &RaceWindow::step);
    connect(StepBackAction, &QAction::triggered, this, &RaceWindow::stepBack);
    connect(SkipAction, &QAction::triggered, this, &RaceWindow::skip);

    auto* buttons = new QHBoxLayout;
    // In the order a student reaches for them: back, pause, forward, to the end.
    QAction* const actions[] = {StepBackAction, PauseAction, StepAction, SkipAction};
    for (std::size_t i = 0; i < std::size(buttons_); ++i) {
        buttons_[i] = new QToolButton(this);
        buttons_[i]->setFocusPolicy(Qt::NoFocus);
        buttons_[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons_[i]->setDefaultAction(actions[i]);
        buttons->addWidget(buttons_[i]);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Gap);
    layout->addWidget(NoticeLabel);
    layout->addWidget(StepLabel);
    layout->addWidget(panelArea_);
    layout->addLayout(buttons);
    // As large as its panels, never resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&timer_, &QTimer::timeout, this, &RaceWindow::tick);
    updateActions();
}

RaceWindow::~RaceWindow()
{
    timer_.stop();
    clearPanels(); // the views read the race
}

void RaceWindow::Start(std::unique_ptr<RaceScreen> race, int stepInterval)
{
    timer_.stop();
    clearPanels();
    race_ = std::move(race);
    paused_ = false;
    stopped_ = false;
    NoticeLabel->clear();
    NoticeLabel->hide();
    buildPanels();
    timer_.setInterval(std::max(1, stepInterval));
    if (!race_->Race().AtEnd())
        timer_.start();
    showStep();
}

void RaceWindow::Stop(const QString& notice)
{
    timer_.stop();
    stopped_ = race_ != nullptr;
    NoticeLabel->setText(notice);
    NoticeLabel->setVisible(!notice.isEmpty());
    updateActions();
}

void RaceWindow::ShowNotice(const QString& notice)
{
    timer_.stop();
    clearPanels();
    race_.reset();
    stopped_ = false;
    NoticeLabel->setText(notice);
    NoticeLabel->setVisible(!notice.isEmpty());
    StepLabel->clear();
    updateActions();
}

void RaceWindow::FormShow()
{
    PlaceForShowing();
}

void RaceWindow::FormClose()
{
    // A closed window runs no race; it starts afresh when opened again.
    timer_.stop();
    paused_ = true;
    updateActions();
}

void RaceWindow::clearPanels()
{
    for (QWidget* panel : panels_)
        delete panel;
    panels_.clear();
    views_.clear();
    StatusLabels.clear();
}

std::pair<int, int> RaceWindow::textHeights(int width) const
{
    // Each panel's text changes only where its method arrives, where it ends and where the race
    // ends.
    QLabel probe;
    probe.setFont(font());
    probe.setWordWrap(true);
    const int line = probe.fontMetrics().lineSpacing();
    int status = 2 * line;
    int title = 2 * line;
    const MethodRace& race = race_->Race();
    for (std::size_t i = 0; i < race_->Count(); ++i) {
        for (const std::int32_t position : {race.At(i).Arrival.value_or(0), race.StepsOf(i), race.Length()}) {
            probe.setText(statusAt(i, position));
            status = std::max(status, probe.heightForWidth(width));
        }
    }
    QFont bold = font();
    bold.setBold(true);
    probe.setFont(bold);
    for (std::size_t i = 0; i < race_->Count(); ++i) {
        probe.setText(PanelTitle(i));
        title = std::max(title, probe.heightForWidth(width));
    }
    return {title, status};
}

void RaceWindow::buildPanels()
{
    const std::size_t count = race_->Count();
    const QSize area = race_->Area().size();
    const int line = fontMetrics().lineSpacing();
    const int fixedChrome = 2 * line + 2 * Gap + buttons_[0]->sizeHint().height() + Gap;
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (parentWidget() != nullptr && parentWidget()->screen() != nullptr)
        shownOn = parentWidget()->screen();
    const QRect free = shownOn != nullptr ? shownOn->availableGeometry() : QRect(0, 0, 1920, 1080);

    // The arrangement that shows the panels largest: actual size where it fits, else one factor
    // for all of them, as large as the screen allows. The texts above and below each panel take
    // more lines on a narrower panel: the factor is found again for the lines it leaves them.
    int columns = 1;
    std::pair<int, int> texts = textHeights(area.width());
    for (int round = 0; round < 2; ++round) {
        const int panelChrome = texts.first + texts.second + Gap;
        scale_ = 0.0;
        for (int c = 1; c <= static_cast<int>(count); ++c) {
            const int rows = (static_cast<int>(count) + c - 1) / c;
            const double across = static_cast<double>(free.width() - FrameWidth - 2 * Margin - (c - 1) * Gap)
                                / (c * area.width());
            const double down = static_cast<double>(free.height() - FrameHeight - 2 * Margin - fixedChrome
                                                    - (rows - 1) * Gap - rows * panelChrome)
                              / (rows * area.height());
            const double fits = std::min({1.0, across, down});
            if (fits > scale_ + 1e-9) {
                scale_ = fits;
                columns = c;
            }
        }
        scale_ = std::max(scale_, 0.25);
        texts = textHeights(static_cast<int>(std::lround(area.width() * scale_)));
    }

    for (std::size_t i = 0; i < count; ++i) {
        auto* panel = new QWidget(panelArea_);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(Gap / 2);
        auto* title = new QLabel(PanelTitle(i), panel);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        auto* view = new RacePanelView(*race_, i, scale_, panel);
        view->setAccessibleName(PanelTitle(i));
        title->setFixedSize(view->width(), texts.first);
        auto* status = new QLabel(panel);
        status->setWordWrap(true);
        status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        status->setTextInteractionFlags(Qt::TextSelectableByMouse);
        status->setFixedSize(view->width(), texts.second);
        column->addWidget(title);
        column->addWidget(view);
        column->addWidget(status);
        grid_->addWidget(panel, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
        panels_.push_back(panel);
        views_.push_back(view);
        StatusLabels.push_back(status);
    }
}

QString RaceWindow::PanelTitle(std::size_t index) const
{
    if (race_ == nullptr || index >= race_->Count())
        return {};
    const SearchMethod method = race_->Race().At(index).Method;
    if (method != SearchMethod::DepthFirst)
        return MethodTitle(method);
    const SearchRecord::Setup& setup = race_->Setup();
    return tr("%1\nDistance ordering: %2, loop elimination: %3")
        .arg(MethodTitle(method), setup.DistanceOrdering ? tr("on") : tr("off"),
             setup.LoopElimination ? tr("on") : tr("off"));
}

QString RaceWindow::PanelStatus(std::size_t index) const
{
    if (race_ == nullptr || index >= race_->Count())
        return {};
    return statusAt(index, race_->Race().Position());
}

QString RaceWindow::statusAt(std::size_t index, std::int32_t position) const
{
    const MethodRace& race = race_->Race();
    const MethodRace::Entrant& entrant = race.At(index);
    QStringList lines;
    if (entrant.Arrival && position >= *entrant.Arrival) {
        const std::vector<std::size_t> first = race.FirstToArrive();
        if (std::find(first.begin(), first.end(), index) != first.end()) {
            QStringList others;
            for (const std::size_t other : first)
                if (other != index)
                    others << MethodTitle(race.At(other).Method);
            lines << (others.isEmpty()
                          ? tr("First to the destination, at step %1.").arg(*entrant.Arrival)
                          : tr("First to the destination, at step %1, tied with %2.")
                                .arg(*entrant.Arrival)
                                .arg(QLocale().createSeparatedList(others)));
        } else {
            lines << tr("Reached the destination at step %1.").arg(*entrant.Arrival);
        }
    }
    if (position >= race.StepsOf(index)) {
        if (entrant.Route.empty()) {
            lines << tr("No route: it searched every cell it could reach and ended at step %1.")
                         .arg(race.StepsOf(index));
        } else {
            const auto moves = static_cast<qint64>(entrant.Route.size()) - 1;
            lines << CountedText("RaceWindow", "Its route, in red: 1 move.",
                                 VANTRELL_COUNTED_TEXT("RaceWindow", "Its route, in red: %1 moves."), moves)
                         .arg(moves);
        }
        if (position < race.Length())
            lines << tr("Done at step %1; it waits for the others.").arg(race.StepsOf(index));
    }
    return lines.join(QLatin1Char('\n'));
}

void RaceWindow::tick()
{
    if (race_ == nullptr || paused_ || stopped_) {
        timer_.stop();
        return;
    }
    // The legends' figures follow at most every 40 ms: at every tick of a slow race, a few times a
    // second of a fast one.
    race_->Forward(false);
    showStep();
}

void RaceWindow::step()
{
    if (race_ == nullptr || stopped_ || !paused_)
        return;
    race_->Forward(true);
    showStep();
}

void RaceWindow::stepBack()
{
    if (race_ == nullptr || stopped_ || race_->Race().Position() == 0)
        return;
    // Stepping back from the end leaves the race paused there, to be stepped or let go again.
    paused_ = true;
    timer_.stop();
    race_->Backward(true);
    showStep();
}

void RaceWindow::skip()
{
    if (race_ == nullptr || stopped_ || race_->Race().AtEnd())
        return;
    race_->SkipToEnd();
    showStep();
}

void RaceWindow::togglePause()
{
    if (race_ == nullptr || stopped_ || race_->Race().AtEnd()) {
        updateActions();
        return;
    }
    paused_ = !paused_;
    if (paused_) {
        timer_.stop();
        // The figures the running race held back show now.
        race_->PaintFigures();
        showStep();
        return;
    }
    timer_.start();
    updateActions();
}

void RaceWindow::showStep()
{
    if (race_ == nullptr)
        return;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        views_[i]->ShowChanged(race_->Changed(i));
        if (const QString status = PanelStatus(i); status != StatusLabels[i]->text()) {
            StatusLabels[i]->setText(status);
            views_[i]->setAccessibleDescription(status);
        }
    }
    const MethodRace& race = race_->Race();
    // The race's own steps: each panel's legend counts the steps of its own replay.
    StepLabel->setText(race.AtEnd()
                           ? tr("Race step %1 of %2: every method has finished.").arg(race.Position()).arg(race.Length())
                           : tr("Race step %1 of %2").arg(race.Position()).arg(race.Length()));
    if (race.AtEnd())
        timer_.stop();
    updateActions();
}

void RaceWindow::updateActions()
{
    const bool live = race_ != nullptr && !stopped_;
    const bool atEnd = live && race_->Race().AtEnd();
    const bool atStart = live && race_->Race().Position() == 0;
    PauseAction->setEnabled(live && !atEnd);
    PauseAction->setChecked(live && paused_ && !atEnd);
    StepAction->setEnabled(live && paused_ && !atEnd);
    StepBackAction->setEnabled(live && (paused_ || atEnd) && !atStart);
    SkipAction->setEnabled(live && !atEnd);
}
