#pragma once

#include "files/maze_text.h"
#include "maze/maze_world.h"
#include "search/lesson.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lesson file (.vlesson): UTF-8 JSON written with Qt's JSON classes and read as they read it,
// as docs/lesson-format.md describes it. The plain lesson (search/lesson.h) knows nothing of JSON;
// this is where it meets its file. Only Qt Core is used, so the command-line tools can read and
// write lessons without a display.

// What reading a lesson gives: the lesson, or why there is none (one sentence, in the language
// the program speaks; English where no translation is installed, as in the tools).
struct LessonParse {
    std::optional<Lesson> Read;
    QString Problem;
    // Only from ParseLessonLeavingMaze: true where the maze was left in the bytes read, as its
    // lines (views into those bytes, valid as long as they are); the lesson's Maze is then empty.
    bool MazeInLines = false;
    std::vector<std::string_view> MazeLines;
};

// Reads the bytes of a lesson file. Refuses, with its reason, anything that is not a JSON object,
// another format, a newer version, a lesson without its maze, and any known key of the wrong kind
// or out of range. Nothing is half read: the lesson is all there or not at all. The maze text
// itself is not read here (see LessonProblemWithMaze).
// The document is walked once, strictly as JSON is written (platform/strict_json_walk.h), and a
// lesson as the program writes one is read straight from that walk; anything else, and every
// refusal, is read by Qt's JSON classes, so that what is read and what is said is Qt's. Qt 6.4
// alone builds a string holding escapes one character at a time and a tree of every value first:
// with the maze one string of the whole maze file, a line break escaped on every row, that made
// opening a lesson cost 2x opening its maze file at 21 x 14 cells and 27x at 4000 x 4000
// (bench/lesson_bench.cpp).
LessonParse ParseLesson(QByteArrayView bytes);

// The same reading, but a maze string that holds nothing to decode but its line breaks (as the
// program writes it) is left in the bytes as its lines, not copied: for opening a file, where the
// bytes stay until the maze is read from them with ReadLessonMaze.
LessonParse ParseLessonLeavingMaze(QByteArrayView bytes);

// Puts the maze of a lesson read (parse.Read must hold one) into the world, as ReadMazeText puts
// the text of a maze file: from its lines where the parse left them in the bytes, else from its
// text.
MazeReadResult ReadLessonMaze(TMazeWorld& world, const LessonParse& parse);

// The same reading with Qt's parser reading the whole document, the maze string too: many times
// slower on a big maze. The reference the tests and the fuzzer hold ParseLesson to; it takes no
// exception to what Qt 6.4 lets pass (raw control characters, unknown escapes, lone surrogates).
LessonParse ParseLessonWithQtAlone(QByteArrayView bytes);

// The JSON text of a lesson file, UTF-8, indented, ending with a line break. The keys a lesson
// read from a file did not know are written back as they were.
QByteArray LessonToJson(const Lesson& lesson);

// What is wrong with the lesson on its maze, read into the world: a terrain that does not fit it
// (TerrainProblem), a start or destination outside the part of the maze the search covers, or on
// a wall. Empty when nothing is.
QString LessonProblemWithMaze(const Lesson& lesson, const TMazeWorld& world);

// Why a lesson's terrain does not fit a maze of width x height cells: a row for each of its rows,
// a digit for each of its columns (the digits themselves are checked as the lesson is read).
// Empty when it fits, or when there is none.
QString TerrainProblem(const std::vector<std::string>& terrain, std::int32_t width, std::int32_t height);

// True when the file named is to be read as a lesson: its name ends in .vlesson, or its first
// byte past any blanks is '{' (no maze file starts with one).
bool IsLessonFileName(const QString& fileName);
bool LooksLikeLessonText(QByteArrayView bytes);

// The file's name with the lesson extension (.vlesson) in place of any other.
QString LessonFileName(const QString& acceptedName);
