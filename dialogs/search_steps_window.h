#pragma once

#include "dialogs/program_dialog.h"
#include "search/frontier_explanation.h"
#include "search/search_explanation.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <memory>

class QAction;
class QGroupBox;
class QScrollArea;
class QToolButton;

// View -> Search steps: why the search does what the replay shows, step by step. It shows, for
// the position of the replay it is handed, the method as numbered lines with the line the step
// carries out highlighted, the search's stack (the head on top, with its four moves in the order
// they are tried and how each stands), a caption for the step and the figures. It keeps none of
// the main window's state: it shows what it is handed, and its buttons and keys (Space, Right,
// Left, End) trigger the replay's own View items. Ctrl+C copies the caption and the stack, or
// the text selected; Escape closes it. It opens beside the main window.
class SearchStepsWindow : public ProgramDialog {
    Q_OBJECT

public:
    explicit SearchStepsWindow(QWidget* parent = nullptr);

    // The View items that drive the replay (Pause, Step, Step back, Skip to the end): the window's
    // buttons show them, and their keys work in this window too.
    void UseReplayActions(QAction* pause, QAction* step, QAction* stepBack, QAction* skip);

    // Shows the explanation at a position of its replay, 0 (no step taken) to its Length(). While
    // an exercise's question waits for its answer (answerPending), nothing of the step to come
    // shows: the head's moves stand in the direction table's order, unnumbered, with what earlier
    // steps found of them only.
    void ShowStep(const std::shared_ptr<const SearchExplanation>& explanation, std::int32_t position,
                  bool answerPending = false);
    // The same for a frontier search: the list of cells waiting, the next to be taken on top, in
    // place of the stack; while a question waits, the cells in the order of their columns and rows
    // and none marked the next.
    void ShowFrontierStep(const std::shared_ptr<const FrontierExplanation>& explanation, std::int32_t position,
                          bool answerPending = false);
    // Shows no search, with a hint why.
    void ShowHint(const QString& hint);

    // What Ctrl+C copies when no text is selected: the caption, then the stack as it is shown;
    // empty when no search is shown.
    QString CopyText() const;
    // The index of the highlighted line of the method; -1 for none.
    int HighlightedLine() const { return highlightedLine_; }

    void FormShow() override;

    QLabel* CaptionLabel = nullptr;
    // Around the caption: as tall as seven lines, taller for a longer caption (the method and the
    // stack give up the room), and beyond half the window it scrolls.
    QScrollArea* CaptionArea = nullptr;
    QTextEdit* MethodView = nullptr;
    QPlainTextEdit* StackView = nullptr;
    QLabel* FiguresLabel = nullptr;

private:
    void showCaption(const QString& text);
    void showMethod(const std::vector<std::string>& lines);
    void highlightLine(int line);
    // Scrolls the method so that the highlighted line shows whole (its top, when it is taller
    // than the view), unless the user has selected some of its text.
    void showHighlightedLine();
    QString stackText(const SearchExplanation& explanation, std::int32_t position, bool answerPending) const;
    void setListTitle(SearchMethod method, bool answerPending);
    void showStack(const QString& text);
    void copy() const;

    std::shared_ptr<const SearchExplanation> explanation_; // the one whose method is shown
    std::shared_ptr<const FrontierExplanation> frontier_;  // or this one
    QGroupBox* listBox_ = nullptr; // around the stack, or the list of a frontier search
    int highlightedLine_ = -1;
    int captionLeast_ = 0; // the caption area's height for a short caption
    int captionMost_ = 0;  // and the most it grows to before it scrolls
    QToolButton* buttons_[4] = {};
};
