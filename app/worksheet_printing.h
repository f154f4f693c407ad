#pragma once

#include "scene/worksheet.h"

#include <QObject>
#include <QString>

#include <functional>

class MazeEditor;
class QPrinter;
class QWidget;
class SearchSession;

// File -> Print worksheet…: the maze as a worksheet on paper, or in a PDF through the print
// dialog's printing to a file, with its answer key on the next page when asked (a page of the
// print dialog of its own, "Worksheet"). The sheet shows the last search's start and destination
// while the maze is as it was then, and the method and settings in use.
class WorksheetPrinting : public QObject {
    Q_OBJECT

public:
    WorksheetPrinting(const TMazeWorld& world, const MazeEditor& editor, SearchSession& session,
                      QObject* parent = nullptr);

    // Opens the print dialog over the window and prints what it accepts.
    void Ask(QWidget* window);
    // Prints onto a printer already set up.
    void Print(QPrinter& printer, bool answerKey) const;
    // The print dialog's choice of the answer key, remembered between starts.
    bool AnswerKey() const { return answerKey_; }
    void SetAnswerKey(bool answerKey) { answerKey_ = answerKey; }
    // The title of the lesson in use, for the footer; empty, or unset, when there is none.
    std::function<QString()> LessonTitle;
    // What the sheet is made of now.
    WorksheetContent Content() const;

private:
    const TMazeWorld& world_;
    const MazeEditor& editor_;
    SearchSession& session_;
    bool answerKey_ = true; // the dialog's choice, kept from one printing to the next
};
