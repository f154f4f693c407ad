#pragma once

#include <QString>

class QCoreApplication;
class TPagrindineForm;

// The names and version the desktop, the command line and the window system know the program by.
void SetProgramNames();

// Answers "--help" and "--version" and ends the program, before any window or display is needed;
// returns when neither is asked for. The help names the program by its command, "vantrell",
// wherever it was started from.
void AnswerHelpAndVersion(int& argc, char** argv);

// What the command line asks of the running program: at most one maze file to open at start, and
// the language to speak.
struct CommandLine {
    QString mazeFile; // a full path; empty: start with the empty maze
    QString language; // --lang CODE ("lt", "de"); empty: the user's locale
    bool reset = false; // --reset: forget what was remembered and start from the defaults
};

// Reads the command line with Qt's own parser, after the application object has taken its own
// options (-platform, -display, ...) out of it. A command line that cannot be understood ends
// the program with a message and exit code 1.
CommandLine ReadCommandLine(const QCoreApplication& application);

// Opens the maze file named on the command line as File > Open opens a file chosen in its dialog.
// A name that is no file at all (missing, a folder), which the dialog never hands over, gets the
// error box Open shows for a file it cannot read. Any failure is shown in that box and the
// program goes on with the maze it had.
void OpenMazeFromCommandLine(TPagrindineForm& form, const QString& fileName);
