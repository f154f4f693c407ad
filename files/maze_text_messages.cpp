// The maze text's lines, tokens and integers, and the messages that quote it.

#include "files/maze_text.h"
#include "files/maze_text_p.h"

#include <algorithm>
#include <charconv>

using MazeTextPrivate::LineCursor;

std::vector<std::string_view> SplitLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    for (std::string_view line; cursor.Next(line);)
        lines.push_back(line);
    return lines;
}

// Copies each line out of the views, so the result no longer depends on text.
std::vector<std::string> SplitLines(std::string_view text)
{
    const std::vector<std::string_view> views = SplitLineViews(text);
    // The range constructor builds each string from its view; string_view does not convert to
    // string implicitly, so a plain copy of the vector would not compile.
    return {views.begin(), views.end()};
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines)
{
    // The exact size is summed first, two bytes per line for CR LF, so the appends below never
    // regrow the buffer.
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    bool negative = false;
    // The sign is taken off here because from_chars accepts no plus, and because the digits are
    // read unsigned so that 2147483648, the magnitude of the lowest value, still fits.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must follow at once, so "-", "--5" and "- 5" all end here.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The error covers digits beyond 32 bits; the end check refuses anything after the digits,
    // such as "12a" or "12 ".
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    const std::uint32_t limit = negative ? std::uint32_t{1} << 31 : (std::uint32_t{1} << 31) - 1;
    if (magnitude > limit)
        return std::nullopt;
    // Negating while unsigned wraps instead of overflowing: for "-2147483648" the magnitude
    // 2147483648 stays the same and converts to the lowest int32.
    return negative ? static_cast<std::int32_t>(0u - magnitude) : static_cast<std::int32_t>(magnitude);
}

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[i], or 0 when the bytes there
// are not one (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut
// short).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Only the second byte's range depends on the lead. After 0xED it stops at 0x9F, so ED A0 80,
    // which would be the surrogate U+D800, is refused; 0xE0 and 0xF0 raise the low end against
    // overlong forms, and 0xF4 lowers the high end to stay within U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first: it keeps byte(1) and the loop below inside the text.
    if (text.size() - i < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

void appendEscaped(std::string& out, unsigned char byte)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0xF];
}

} // namespace

std::string QuoteForMessage(std::string_view text)
{
    std::string out;
    std::size_t characters = 0;
    // Each pass counts one character of the input, so an escaped byte counts once although it
    // writes four characters.
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Reached only while input remains, so a text of exactly 40 characters gets no ellipsis.
        if (characters == MaxQuotedCharacters) {
            out += "\xE2\x80\xA6"; // an ellipsis: there was more
            break;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x20 && lead < 0x7F) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const std::size_t length = lead < 0x80 ? 0 : utf8SequenceLength(text, i);
        // C1 control characters (U+0080 to U+009F) are as unreadable as the C0 ones.
        const bool c1Control = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        // Only one byte is consumed, and the next is judged afresh: C2 85 becomes \xC2, then the
        // stray 85 becomes \x85.
        if (length == 0 || c1Control) {
            appendEscaped(out, lead);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string NotAnIntegerMessage(std::string_view text, const Wording& wording)
{
    return FillText(wording.Text(MazeTextContext, NotAnIntegerText), {QuoteForMessage(text)});
}

std::string NotAMazeFileMessage(std::string_view fileName, std::size_t byteOffset, const Wording& wording)
{
    return FillText(wording.Text(MazeTextContext, NotAMazeFileText),
                    {fileName, std::to_string(std::uint64_t{byteOffset} + 1)});
}

std::string FileTooLargeMessage(std::int64_t fileBytes, const Wording& wording)
{
    return FillText(wording.Text(MazeTextContext,
                                 VANTRELL_TEXT("MazeText", "the file has %1 bytes, more than any maze this program "
                                                           "can hold would fill (%2 bytes).")),
                    {std::to_string(fileBytes), std::to_string(MaxMazeFileBytes)});
}

std::string BadRowsSummary(std::span<const std::int32_t> badRows, const Wording& wording)
{
    if (badRows.empty())
        return {};
    constexpr std::size_t Named = 5;
    const std::size_t count = badRows.size();
    const auto text = [&](const char* english) { return wording.Text(MazeTextContext, english); };
    const std::size_t named = std::min(count, Named);
    std::string lines = std::to_string(std::int64_t{badRows[0]} + 2);
    for (std::size_t i = 1; i < named; ++i) {
        const std::string line = std::to_string(std::int64_t{badRows[i]} + 2);
        // "and" joins the last line only when all are named: three rows give "3, 5 and 9", while
        // seven give five numbers with commas and then "and 2 more".
        lines = i + 1 == named && count == named
            ? FillText(text(VANTRELL_TEXT("MazeText", "%1 and %2")), {lines, line})
            : FillText(text(VANTRELL_TEXT("MazeText", "%1, %2")), {lines, line});
    }
    if (count > named)
        lines = FillText(text(VANTRELL_TEXT("MazeText", "%1 and %2 more")), {lines, std::to_string(count - named)});
    // Both forms get the same arguments, so the singular text also takes its line from %2.
    return FillText(wording.Counted(MazeTextContext, "1 row could not be read whole: line %2.",
                                    VANTRELL_COUNTED_TEXT("MazeText", "%1 rows could not be read whole: lines %2."),
                                    static_cast<std::int64_t>(count)),
                    {std::to_string(count), lines});
}

std::string WordedMessage(const MazeReadResult& result, const Wording& wording)
{
    // Starts from the unfilled text and its arguments, since Message already holds the filled
    // English.
    return FillText(wording.Text(MazeTextContext, result.MessageText), result.MessageArguments);
}

// For "12,7," the token is "12" and "7," remains. The token is a view into the caller's text, not
// a copy.
std::string_view CutToken(std::string_view& working)
{
    const std::size_t comma = working.find(',');
    if (comma == std::string_view::npos)
        return {}; // a value without its comma is no value

    const std::string_view token = working.substr(0, comma);
    working.remove_prefix(comma + 1);
    return token;
}
