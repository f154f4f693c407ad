#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The program's own texts in this core are English, and stay English for the command-line tools.
// The window shows them in the user's language: it hands the core a Wording that translates each
// text before the numbers and names are filled in.
//
// VANTRELL_TEXT marks a text for the translators; it is the text itself. lupdate is told to read it
// as QT_TRANSLATE_NOOP(context, text) and VANTRELL_COUNTED_TEXT as QT_TRANSLATE_N_NOOP, for a text
// that counts something and needs a form for each plural of the language (see
// translations/CMakeLists.txt).
#define VANTRELL_TEXT(context, text) text
#define VANTRELL_COUNTED_TEXT(context, text) text

// How the texts a user reads are worded. This one keeps them in English.
class Wording {
public:
    Wording() = default;
    Wording(const Wording&) = delete;
    Wording& operator=(const Wording&) = delete;
    virtual ~Wording() = default;

    // The text marked with VANTRELL_TEXT(context, english), in the reader's language.
    virtual std::string Text(const char* context, const char* english) const;
    // A text that counts: in English one for a count of 1 and many (marked with
    // VANTRELL_COUNTED_TEXT(context, many)) for any other; a translation gives its own form for
    // each plural. The count itself is filled in afterwards, like any other number.
    virtual std::string Counted(const char* context, const char* one, const char* many, std::int64_t count) const;
    // A decimal number with the given number of digits after the decimal mark, as the reader's
    // language writes it: in English with a point ("8.1"), never grouped.
    virtual std::string Decimal(double value, int digits) const;
};

// The English wording, for the tools and wherever no other is handed in.
const Wording& EnglishWording();

// The text with %1, %2, ... replaced by the arguments in that order; a place without an argument
// is left as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> arguments);
std::string FillText(std::string_view text, std::span<const std::string> arguments);
