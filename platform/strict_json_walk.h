#pragma once

// One walk over a JSON document that holds it to the letter of JSON, for the lesson reader: it
// finds where each top-level member stands, takes the top-level "maze" string out in bulk, and
// afterwards reads the values it passed (which it knows to be well written). Only the lesson
// file's .cpp files include this header.

#include <QByteArrayView>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the walk holds against a document that Qt 6.4 itself lets pass.
enum class JsonFault {
    None,
    ControlCharacter, // a raw character below U+0020 in a string
    Escape,           // a backslash followed by no escape JSON has
    LoneSurrogate,    // \uD800 to \uDFFF other than as a pair
    NotUtf8,          // bytes that are no UTF-8
    Number,           // a number as JSON does not write one (1. or .5)
    Other,            // anything else out of place (Qt refuses these with its own message)
};

// Where a piece of the document stands: bytes From to To, To not included.
struct JsonSpan {
    qsizetype From = 0;
    qsizetype To = 0;
};

// How the top-level "maze" string is taken: decoded into Maze, or, where it holds nothing to
// decode but its line breaks, as its lines (MazeLines), views into the document itself.
enum class MazeTaking : std::uint8_t { Decoded, AsLines };

class StrictJsonWalk {
public:
    StrictJsonWalk(QByteArrayView document, MazeTaking taking);

    // Walks the whole document. False when it is no JSON object or holds a fault.
    bool WalkObjectDocument();

    bool IsObject = true;
    JsonFault Fault = JsonFault::None;
    qsizetype FaultAt = 0;
    // Where each top-level "maze" key's string value stands, its quotes included.
    std::vector<JsonSpan> MazeValues;
    // The last "maze" string (the one Qt keeps where a key is repeated): its lines, when
    // MazeInLines, else its decoded text.
    std::string Maze;
    std::vector<std::string_view> MazeLines;
    bool MazeInLines = false;
    // Whether Qt may read a value otherwise than the letter of JSON says: a number with a
    // fraction, an exponent or more than 15 digits (Qt refuses some that JSON allows, and rounds
    // them its own way), or a string starting with a byte-order mark (which Qt drops).
    bool QtMayReadOtherwise = false;

    // The top-level members but "maze" are offered to the reader as the walk comes to them, with
    // the key decoded and as written (quotes included): it reads a value it knows with the Take
    // readers below and says true, or says false (at any point of it) and the walk walks the
    // value again as any other, ReaderDeclined then true.
    class MemberReader {
    public:
        virtual bool ReadMember(std::string_view key, JsonSpan keyText, StrictJsonWalk& walk) = 0;

    protected:
        ~MemberReader() = default;
    };
    void OfferMembersTo(MemberReader* reader) { Reader = reader; }
    bool ReaderDeclined = false;

    // Readers at the walk's place, the start of a top-level member's value or of a piece of it.
    // Each walks the value whole, strictly as ever, and is false when it is of another kind: the
    // string's text decoded UTF-8, the number a whole one (the only kind a document is read with
    // where QtMayReadOtherwise is false).
    bool TakeString(std::string& text);
    bool TakeWholeNumber(std::int64_t& number);
    bool TakeBoolean(bool& truth);
    // An array, its elements handed one at a time to element() at their start; an object, its
    // members to member(key, keyText) at their value's start, the key decoded and as written.
    // Each of those reads its piece with the Take readers, or passes over it with SkipValue, or
    // is false to decline.
    template <class Element>
    bool TakeArray(Element element);
    template <class Member>
    bool TakeObject(Member member);
    bool SkipValue() { return value(MemberPieceDepth); }
    // Where the walk stands in the document.
    qsizetype Place() const { return At - Begin; }
    // The text of a span as written.
    std::string_view Text(JsonSpan span) const;

private:
    bool fail(JsonFault fault);
    void skipBlanks();
    bool value(int depth);
    bool object(int depth);
    bool array(int depth);
    bool topLevelMember(std::string_view key, JsonSpan keyText);
    template <class Item>
    bool items(char closing, Item item);
    enum class After : std::uint8_t { Next, Closed, Fault };
    After afterItem(char closing);
    bool word(std::string_view text);
    bool number();
    qsizetype utf8Length() const;
    int hex4(const char* from) const;
    bool string(std::string* into);
    bool keyString(std::string& decoded, std::string_view& key);
    bool mazeLines();
    template <bool StopAtDelete>
    void skipPlainRun();
    bool startsWithByteOrderMark() const;

    // How deep a piece of a top-level member's value stands: the document's object is 1.
    static constexpr int MemberPieceDepth = 2;

    const char* Begin;
    const char* At;
    const char* End;
    MazeTaking Taking;
    MemberReader* Reader = nullptr;
};

template <class Item>
bool StrictJsonWalk::items(char closing, Item item)
{
    ++At; // the opening bracket
    skipBlanks();
    if (At != End && *At == closing) {
        ++At;
        return true;
    }
    for (;;) {
        if (!item())
            return false;
        switch (afterItem(closing)) {
        case After::Next:
            continue;
        case After::Closed:
            return true;
        case After::Fault:
            return false;
        }
    }
}

template <class Element>
bool StrictJsonWalk::TakeArray(Element element)
{
    return At != End && *At == '[' && items(']', element);
}

template <class Member>
bool StrictJsonWalk::TakeObject(Member member)
{
    if (At == End || *At != '{')
        return false;
    std::string decoded;
    std::string_view key;
    return items('}', [&] {
        if (At == End || *At != '"')
            return fail(JsonFault::Other);
        const qsizetype keyFrom = At - Begin;
        if (!keyString(decoded, key))
            return false;
        const JsonSpan keyText{keyFrom, At - Begin};
        skipBlanks();
        if (At == End || *At != ':')
            return fail(JsonFault::Other);
        ++At;
        skipBlanks();
        return member(key, keyText);
    });
}
