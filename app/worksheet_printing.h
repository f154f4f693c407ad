#pragma once

#include "scene/worksheet.h"

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>

class MazeEditor;
class QPrinter;
class QAction;
class QWidget;
class SearchSession;

// File -> Print worksheet…: the maze as a worksheet on paper, or in a PDF through the print
// dialog's printing to a file, with its answer key on the next page when asked (a choice on the
// print dialog's first page, off at first). The sheet shows the search the search report and the
// steps window show (its method, settings, start and destination) while the maze is as it was
// then; with no such search, the method and settings of the menus, without a start or a
// destination. The dialog says which.
class WorksheetPrinting : public QObject {
    Q_OBJECT

public:
    WorksheetPrinting(const TMazeWorld& world, const MazeEditor& editor, SearchSession& session,
                      QObject* parent = nullptr);

    // Opens the print dialog over the window and prints what it accepts.
    void Ask(QWidget* window);
    // File -> Print worksheet… asks over the window.
    void BindAction(QAction* print, QWidget& window);
    // Prints onto a printer already set up. Printing into a file replaces the file only with the
    // whole PDF, as a save does: a failure (a full disk, a name that is no regular file) leaves
    // the old file as it was and throws an error naming the file and the cause.
    void Print(QPrinter& printer, bool answerKey) const;
    // The print dialog's choice of the answer key, remembered between starts.
    bool AnswerKey() const { return answerKey_; }
    void SetAnswerKey(bool answerKey) { answerKey_ = answerKey; }
    // The paper chosen in the last accepted print dialog (its size and orientation) and the folder
    // of the last file printed into, remembered between starts and put into the dialog when it
    // opens: on the printer, and as the folder of the dialog's "Print to File" name. Unset: the
    // dialog's own defaults, as on a first start.
    struct PaperChoice {
        std::optional<QPageSize> Size;
        std::optional<QPageLayout::Orientation> Orientation;
        QString FileFolder;
    };
    const PaperChoice& Paper() const { return paper_; }
    void SetPaper(const PaperChoice& paper) { paper_ = paper; }
    // The title of the lesson in use, for the footer; empty, or unset, when there is none.
    std::function<QString()> LessonTitle;
    // What the sheet is made of now.
    WorksheetContent Content() const;
    // What the dialog says the sheet shows: the last search, or the menus and why.
    QString Source() const;

private:
    const TMazeWorld& world_;
    const MazeEditor& editor_;
    SearchSession& session_;
    bool answerKey_ = false; // the dialog's choice, kept from one printing to the next
    PaperChoice paper_;
};
