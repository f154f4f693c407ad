#pragma once

#include <QString>

class QCoreApplication;

// The names and version the desktop, the command line and the window system know the program by.
void SetProgramNames();

// Answers "--help" and "--version" and ends the program, before any window or display is needed;
// returns when neither is asked for.
void AnswerHelpAndVersion(int& argc, char** argv);

// What the command line asks of the running program: at most one maze file to open at start.
struct CommandLine {
    QString mazeFile; // a full path; empty: start with the empty maze
};

// Reads the command line with Qt's own parser, after the application object has taken its own
// options (-platform, -display, ...) out of it. A command line that cannot be understood ends
// the program with a message and exit code 1.
CommandLine ReadCommandLine(const QCoreApplication& application);
