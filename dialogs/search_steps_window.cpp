#include "dialogs/search_steps_window.h"

#include "dialogs/dialog_window.h"
#include "platform/translated_wording.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A side panel: it fits to the right of the main window centred on a screen of 1280 x 1024.
constexpr int WindowWidth = 316;
constexpr int WindowHeight = 840;
// Lines of the caption area: most captions take up to five. A longer one (a loop-elimination pass
// with many detours, a dead end named with its reasons in a longer language) makes the area
// taller, up to this share of the window; beyond it, it scrolls.
constexpr int CaptionLines = 7;
constexpr double CaptionMostShare = 0.55;

template <typename View>
View* readOnlyView(QWidget* parent)
{
    auto* view = new View(parent);
    view->setReadOnly(true);
    // Selectable with the mouse, but never the keys' owner: Space, the arrows and End drive the
    // replay wherever the pointer was.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view->setFocusPolicy(Qt::NoFocus);
    view->setUndoRedoEnabled(false);
    return view;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SearchStepsWindow::SearchStepsWindow(QWidget* parent)
    : ProgramDialog(parent, Placement::RightOfOrCentred)
{
    setWindowTitle(tr("Search steps"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont(DialogTextHeight + 1));

    CaptionLabel = new QLabel(this);
    CaptionLabel->setWordWrap(true);
    CaptionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CaptionLabel->setFont(DialogFont(DialogTextHeight + 4));
    CaptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CaptionArea = new QScrollArea(this);
    CaptionArea->setFrameShape(QFrame::NoFrame);
    CaptionArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CaptionArea->setFocusPolicy(Qt::NoFocus);
    CaptionArea->setWidgetResizable(true); // the label as tall as its lines at the area's width
    CaptionArea->setWidget(CaptionLabel);
    CaptionArea->viewport()->setAutoFillBackground(false);
    CaptionLabel->setAutoFillBackground(false);
    captionLeast_ = CaptionLines * CaptionLabel->fontMetrics().lineSpacing();
    CaptionArea->setFixedHeight(captionLeast_);

    auto* method = new QGroupBox(tr("The method"), this);
    MethodView = readOnlyView<QTextEdit>(method);
    (new QVBoxLayout(method))->addWidget(MethodView);
    auto* stack = new QGroupBox(tr("The stack (the head on top)"), this);
    listBox_ = stack;
    StackView = readOnlyView<QPlainTextEdit>(stack);
    StackView->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(stack))->addWidget(StackView);

    FiguresLabel = new QLabel(this);
    FiguresLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FiguresLabel->setFixedHeight(2 * FiguresLabel->fontMetrics().lineSpacing());

    auto* buttons = new QHBoxLayout;
    for (QToolButton*& button : buttons_) {
        button = new QToolButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CaptionArea);
    layout->addWidget(method, 3);
    layout->addWidget(stack, 2);
    layout->addWidget(FiguresLabel);
    layout->addLayout(buttons);
    // A fixed size, as the program's other windows have; as tall as the screen allows. The figures
    // keep the size the layout gives them, and the caption area its height until a caption needs
    // more, so that a new caption or figures lay out the label alone, never the whole window
    // again (at every frame of a running replay).
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const int available = screen != nullptr ? screen->availableGeometry().height() - 60 : WindowHeight;
    setFixedSize(WindowWidth, std::clamp(available, 480, WindowHeight));
    captionMost_ = std::max(captionLeast_, static_cast<int>(height() * CaptionMostShare));
    layout->activate();
    FiguresLabel->setFixedSize(FiguresLabel->size());

    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &SearchStepsWindow::copy);

    ShowHint({});
}

void SearchStepsWindow::UseReplayActions(QAction* pause, QAction* step, QAction* stepBack, QAction* skip)
{
    // In the order a student reaches for them: back, pause, forward, to the end.
    QAction* const actions[] = {stepBack, pause, step, skip};
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        buttons_[i]->setDefaultAction(actions[i]);
        addAction(actions[i]); // its key works here as in the main window
    }
}

void SearchStepsWindow::FormShow()
{
    showHighlightedLine(); // the method's lines are wrapped to the view's width by now
    // Where it stood when the program last ended, or to the right of the main window, never over
    // the maze it explains, where the screen has room.
    PlaceForShowing();
}

void SearchStepsWindow::ShowHint(const QString& hint)
{
    explanation_.reset();
    frontier_.reset();
    showCaption(hint.isEmpty() ? tr("Choose a start and a destination in Mode \u2192 Vantrell: each step "
                                    "of the search is explained here.")
                               : hint);
    MethodView->clear();
    StackView->clear();
    FiguresLabel->clear();
    highlightedLine_ = -1;
}

void SearchStepsWindow::ShowStep(const std::shared_ptr<const SearchExplanation>& explanation,
                                 std::int32_t position, bool answerPending)
{
    if (explanation != explanation_) {
        explanation_ = explanation;
        frontier_.reset();
        listBox_->setTitle(tr("The stack (the head on top)"));
        showMethod(explanation->Pseudocode());
    }
    position = std::clamp(position, 0, explanation->Length());
    const std::string_view caption = explanation->CaptionAt(position);
    showCaption(position == 0 ? tr("The search is about to start.") : fromUtf8(caption));
    highlightLine(explanation->LineAt(position));
    showStack(stackText(*explanation, position, answerPending));

    const SearchExplanation::Figures figures = explanation->FiguresAt(position);
    FiguresLabel->setText(tr("Step %1 of %2    Stack depth: %5\nCells entered: %3    Steps back: %4")
                              .arg(figures.Steps)
                              .arg(explanation->Length())
                              .arg(figures.CellsEntered)
                              .arg(figures.StepsBack)
                              .arg(figures.StackDepth));
}

void SearchStepsWindow::setListTitle(SearchMethod method, bool answerPending)
{
    const bool queue = method == SearchMethod::BreadthFirst;
    listBox_->setTitle(answerPending ? (queue ? tr("The queue (by cell, until you answer)")
                                              : tr("The list (by cell, until you answer)"))
                                     : (queue ? tr("The queue (the next on top)") : tr("The list (the next on top)")));
}

void SearchStepsWindow::ShowFrontierStep(const std::shared_ptr<const FrontierExplanation>& explanation,
                                         std::int32_t position, bool answerPending)
{
    if (explanation != frontier_) {
        frontier_ = explanation;
        explanation_.reset();
        showMethod(explanation->Pseudocode());
    }
    setListTitle(explanation->Method(), answerPending);
    position = std::clamp(position, 0, explanation->Length());
    showCaption(position == 0 ? tr("The search is about to start.") : fromUtf8(explanation->CaptionAt(position)));
    highlightLine(explanation->LineAt(position));
    std::vector<FrontierExplanation::Waiting> waiting = explanation->WaitingAt(position);
    if (answerPending) // the list's own order would name the answer
        std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
            return std::pair(a.Cell.X, a.Cell.Y) < std::pair(b.Cell.X, b.Cell.Y);
        });
    QStringList lines;
    for (const FrontierExplanation::Waiting& cell : waiting)
        lines.append(fromUtf8(explanation->DescribeWaiting(cell, TranslatedWording())));
    if (!lines.isEmpty() && !answerPending)
        lines.front() = tr("%1   the next").arg(lines.front());
    showStack(lines.join(QLatin1Char('\n')));
    const FrontierExplanation::Figures figures = explanation->FiguresAt(position);
    FiguresLabel->setText(tr("Step %1 of %2    Waiting: %4\nCells expanded: %3")
                              .arg(figures.Steps)
                              .arg(explanation->Length())
                              .arg(figures.Expanded)
                              .arg(figures.Waiting));
}

void SearchStepsWindow::showCaption(const QString& text)
{
    if (text == CaptionLabel->text())
        return;
    CaptionLabel->setText(text);
    // Every caption shows whole: the area grows to hold it, within its bounds, and scrolls beyond;
    // back to its least height for a short one. The window lays out again only when the height
    // changes, which a running replay's captions seldom ask.
    const int width = CaptionArea->width();
    const int needed = CaptionLabel->heightForWidth(width);
    const int height = std::clamp(needed, captionLeast_, captionMost_); // beyond, the scroll bar comes
    if (height != CaptionArea->height()) {
        CaptionArea->setFixedHeight(height);
        if (layout() != nullptr)
            layout()->activate();
        showHighlightedLine();
    }
    CaptionArea->verticalScrollBar()->setValue(0); // a new caption reads from its start
}

void SearchStepsWindow::showMethod(const std::vector<std::string>& pseudocode)
{
    // Each line hangs from its number, and a nested line (indented in the text) stands in by a
    // step: wrapped in a narrow window, the numbers still stand out on the left.
    MethodView->clear();
    QTextCursor cursor(MethodView->document());
    const QFontMetrics metrics(MethodView->font());
    const int hang = metrics.horizontalAdvance(QStringLiteral("10. "));
    const int nest = metrics.horizontalAdvance(QStringLiteral("    "));
    bool first = true;
    for (const std::string& line : pseudocode) {
        QString text = fromUtf8(line);
        const bool nested = text.startsWith(QLatin1Char(' '));
        QTextBlockFormat format;
        format.setLeftMargin(hang + (nested ? nest : 0));
        format.setTextIndent(-hang);
        if (!first)
            cursor.insertBlock();
        cursor.setBlockFormat(format);
        cursor.insertText(text.trimmed());
        first = false;
    }
    highlightedLine_ = -1;
}

void SearchStepsWindow::highlightLine(int line)
{
    if (line == highlightedLine_)
        return;
    highlightedLine_ = line;
    QList<QTextEdit::ExtraSelection> selections;
    const QTextBlock block = MethodView->document()->findBlockByNumber(line);
    if (line >= 0 && block.isValid()) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(block);
        selection.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        selection.format.setBackground(palette().highlight());
        selection.format.setForeground(palette().highlightedText());
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections.append(selection);
    }
    MethodView->setExtraSelections(selections);
    showHighlightedLine();
}

void SearchStepsWindow::showHighlightedLine()
{
    const QTextBlock block = MethodView->document()->findBlockByNumber(highlightedLine_);
    if (highlightedLine_ < 0 || !block.isValid() || MethodView->textCursor().hasSelection())
        return; // never scroll away from what the user selected
    // The whole block, every line it wraps to: the cursor alone would bring only its first line.
    const QRectF box = MethodView->document()->documentLayout()->blockBoundingRect(block);
    QScrollBar& bar = *MethodView->verticalScrollBar();
    const int view = MethodView->viewport()->height();
    const int top = static_cast<int>(std::floor(box.top()));
    const int bottom = static_cast<int>(std::ceil(box.bottom()));
    int value = bar.value();
    if (bottom > value + view)
        value = bottom - view;
    if (top < value)
        value = top;
    bar.setValue(value);
}

QString SearchStepsWindow::stackText(const SearchExplanation& explanation, std::int32_t position,
                                     bool answerPending) const
{
    const std::vector<RoutePoint> stack = explanation.StackAt(position);
    QStringList lines;
    for (std::size_t level = stack.size(); level-- > 0;) {
        const QString cell = fromUtf8(CellName(TranslatedWording(), stack[level]));
        const bool head = level + 1 == stack.size();
        if (head && level == 0)
            lines.append(tr("%1   the start, the head").arg(cell));
        else if (head)
            lines.append(tr("%1   the head").arg(cell));
        else if (level == 0)
            lines.append(tr("%1   the start").arg(cell));
        else
            lines.append(cell);
        if (!head)
            continue;
        if (std::optional<SearchExplanation::CellMoves> moves = explanation.HeadMovesAt(position)) {
            if (answerPending) {
                // The order of trying would tell the move to come: the table's order, unnumbered.
                std::sort(moves->begin(), moves->end(),
                          [](const auto& a, const auto& b) { return a.Direction < b.Direction; });
                for (const SearchExplanation::CellMove& move : *moves)
                    lines.append(QStringLiteral("      \u2022 ") + fromUtf8(DescribeMove(TranslatedWording(), move)));
                continue;
            }
            int order = 1;
            for (const SearchExplanation::CellMove& move : *moves)
                lines.append(tr("      %1. %2").arg(order++).arg(fromUtf8(DescribeMove(TranslatedWording(), move))));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void SearchStepsWindow::showStack(const QString& text)
{
    // A step changes the top of the stack, the head and its moves; the cells below stay. Only the
    // lines before the part both texts end with are replaced: laying out the whole stack anew at
    // every frame of a running replay would cost more than the replay's step.
    const QString old = StackView->toPlainText();
    qsizetype common = 0;
    const qsizetype shorter = std::min(old.size(), text.size());
    while (common < shorter && old[old.size() - 1 - common] == text[text.size() - 1 - common])
        ++common;
    if (common == old.size() && common == text.size())
        return;
    QTextCursor cursor(StackView->document());
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(old.size() - common), QTextCursor::KeepAnchor);
    cursor.insertText(text.left(text.size() - common));
    cursor.endEditBlock();
}

QString SearchStepsWindow::CopyText() const
{
    if (explanation_ == nullptr && frontier_ == nullptr)
        return {};
    return CaptionLabel->text() + QStringLiteral("\n\n") + StackView->toPlainText() + QLatin1Char('\n');
}

void SearchStepsWindow::copy() const
{
    if (MethodView->textCursor().hasSelection()) {
        MethodView->copy();
        return;
    }
    if (StackView->textCursor().hasSelection()) {
        StackView->copy();
        return;
    }
    if (CaptionLabel->hasSelectedText()) {
        QGuiApplication::clipboard()->setText(CaptionLabel->selectedText());
        return;
    }
    if (const QString text = CopyText(); !text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}
