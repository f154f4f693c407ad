#include "strict_json_walk.h"

#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VANTRELL_AVX2_SCAN 1
#else
#define VANTRELL_AVX2_SCAN 0
#endif

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Qt refuses documents nested deeper than this.
constexpr int MostDepth = 1024;

// The most digits a number may have for the walk to read it as Qt does: a whole number of up to
// 15 digits is exact both as Qt's integer and as its double.
constexpr qsizetype MostPlainDigits = 15;

// Room for a maze text of up to `bytes`, in one piece: a big maze is not grown in steps. A block
// of several megabytes is asked for huge pages, as the maze file's own buffer is
// (maze/large_block.h): filling it then costs a few dozen page faults, not thousands.
void reserveForMaze(std::string& text, std::size_t bytes)
{
    text.reserve(bytes);
#if defined(__linux__)
    constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t from = (begin + hugePage - 1) / hugePage * hugePage;
    const std::uintptr_t to = (begin + text.capacity()) / hugePage * hugePage;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // a hint only
#endif
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when one of the eight bytes is a quote, a backslash, below 0x20 or above 0x7F: the bytes
// a string's plain run stops at. Eight at a time, as the maze string is nearly all plain.
bool anyStop(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const std::uint64_t quote = word ^ (ones * '"');
    const std::uint64_t backslash = word ^ (ones * '\\');
    const std::uint64_t found = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)
        | ((word - ones * 0x20) & ~word) | word;
    return (found & highs) != 0;
}

bool stop(char c, bool stopAtDelete)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80 || (stopAtDelete && byte == 0x7F);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& into, std::uint32_t code)
{
    if (code < 0x80) {
        into.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        into.push_back(static_cast<char>(0xC0 | (code >> 6)));
        into.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        into.push_back(static_cast<char>(0xE0 | (code >> 12)));
        into.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        into.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        into.push_back(static_cast<char>(0xF0 | (code >> 18)));
        into.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        into.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        into.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

#if VANTRELL_AVX2_SCAN
// The long plain run of a big maze's string, sixty-four bytes at a time where the processor has
// AVX2 (chosen as the program runs): from `at`, the first quote, backslash, byte below 0x20 or
// above 0x7F (and DEL, where asked), or the last place with fewer than sixty-four bytes left.
[[gnu::target("avx2")]] const char* skipPlainRunAvx2(const char* at, const char* end, bool stopAtDelete)
{
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i backslash = _mm256_set1_epi8('\\');
    const __m256i blank = _mm256_set1_epi8(0x20);
    const __m256i del = _mm256_set1_epi8(stopAtDelete ? 0x7F : '"');
    while (end - at >= 64) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
        const __m256i lowStops
            = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(low, quote), _mm256_cmpeq_epi8(low, backslash)),
                              _mm256_or_si256(_mm256_cmpgt_epi8(blank, low), _mm256_cmpeq_epi8(low, del)));
        const __m256i highStops
            = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(high, quote), _mm256_cmpeq_epi8(high, backslash)),
                              _mm256_or_si256(_mm256_cmpgt_epi8(blank, high), _mm256_cmpeq_epi8(high, del)));
        const std::uint64_t found = static_cast<std::uint32_t>(_mm256_movemask_epi8(lowStops))
            | static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(highStops))) << 32;
        if (found != 0)
            return at + __builtin_ctzll(found);
        at += 64;
    }
    return at;
}

// Asked once, as the program starts (the features are looked up first, as the constructor that
// would otherwise do it may not have run yet).
const bool ProcessorHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

} // namespace

StrictJsonWalk::StrictJsonWalk(QByteArrayView document, MazeTaking taking)
    : Begin(document.data())
    , At(document.data())
    , End(document.data() + document.size())
    , Taking(taking)
{
}

bool StrictJsonWalk::WalkObjectDocument()
{
    skipBlanks();
    if (At == End || *At != '{') {
        IsObject = false;
        return fail(JsonFault::Other);
    }
    if (!TakeObject([this](std::string_view key, JsonSpan keyText) { return topLevelMember(key, keyText); }))
        return false;
    skipBlanks();
    if (At != End)
        return fail(JsonFault::Other);
    return true;
}

bool StrictJsonWalk::fail(JsonFault fault)
{
    Fault = fault;
    FaultAt = At - Begin;
    return false;
}

void StrictJsonWalk::skipBlanks()
{
    // A blank is a byte at most ' ' whose bit is set in the mask of the four.
    constexpr std::uint64_t blanks = (1ull << ' ') | (1ull << '\t') | (1ull << '\n') | (1ull << '\r');
    const auto blank = [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' && ((blanks >> byte) & 1u) != 0;
    };
    while (At != End && blank(*At))
        ++At;
}

bool StrictJsonWalk::value(int depth)
{
    if (At == End)
        return fail(JsonFault::Other);
    switch (*At) {
    case '{':
        return object(depth + 1);
    case '[':
        return array(depth + 1);
    case '"':
        return string(nullptr);
    case 't':
        return word("true");
    case 'f':
        return word("false");
    case 'n':
        return word("null");
    default:
        return number();
    }
}

bool StrictJsonWalk::object(int depth)
{
    if (depth > MostDepth)
        return fail(JsonFault::Other);
    return TakeObject([&](std::string_view, JsonSpan) { return value(depth); });
}

bool StrictJsonWalk::array(int depth)
{
    if (depth > MostDepth)
        return fail(JsonFault::Other);
    return TakeArray([&] { return value(depth); });
}

// A member of the document's object, at its value: the maze taken, any other offered to the
// reader first.
bool StrictJsonWalk::topLevelMember(std::string_view key, JsonSpan keyText)
{
    const qsizetype valueFrom = At - Begin;
    if (key == "maze" && At != End && *At == '"') {
        MazeInLines = Taking == MazeTaking::AsLines && mazeLines();
        if (!MazeInLines) {
            Maze.clear();
            reserveForMaze(Maze, static_cast<std::size_t>(End - At));
            if (!string(&Maze))
                return false;
        }
        MazeValues.push_back({valueFrom, At - Begin});
        return true;
    }
    if (Reader != nullptr) {
        if (Reader->ReadMember(key, keyText, *this))
            return true;
        ReaderDeclined = true;
        At = Begin + valueFrom;
        Fault = JsonFault::None;
    }
    return value(1);
}

// What follows a member or an element: a comma and another (Next), the closing bracket
// (Closed), or anything else, a fault.
StrictJsonWalk::After StrictJsonWalk::afterItem(char closing)
{
    skipBlanks();
    if (At != End && *At == ',') {
        ++At;
        skipBlanks();
        return After::Next;
    }
    if (At != End && *At == closing) {
        ++At;
        return After::Closed;
    }
    fail(JsonFault::Other);
    return After::Fault;
}

bool StrictJsonWalk::word(std::string_view text)
{
    if (End - At < static_cast<qsizetype>(text.size()) || std::string_view(At, text.size()) != text)
        return fail(JsonFault::Other);
    At += text.size();
    return true;
}

bool StrictJsonWalk::number()
{
    const char* const start = At;
    if (At != End && *At == '-')
        ++At;
    if (At == End || !isDigit(*At))
        return fail(At == start && *At != '.' ? JsonFault::Other : JsonFault::Number);
    const char* const digits = At;
    if (*At == '0')
        ++At;
    else
        while (At != End && isDigit(*At))
            ++At;
    if (At - digits > MostPlainDigits)
        QtMayReadOtherwise = true;
    if (At != End && *At == '.') {
        QtMayReadOtherwise = true;
        ++At;
        if (At == End || !isDigit(*At))
            return fail(JsonFault::Number);
        while (At != End && isDigit(*At))
            ++At;
    }
    if (At != End && (*At == 'e' || *At == 'E')) {
        QtMayReadOtherwise = true;
        ++At;
        if (At != End && (*At == '+' || *At == '-'))
            ++At;
        if (At == End || !isDigit(*At))
            return fail(JsonFault::Number);
        while (At != End && isDigit(*At))
            ++At;
    }
    return true;
}

// The length of the UTF-8 sequence at At (its first byte above 0x7F), or 0 when it is none: no
// overlong forms, no surrogates, nothing above U+10FFFF.
qsizetype StrictJsonWalk::utf8Length() const
{
    const auto byte = [this](qsizetype i) { return static_cast<unsigned char>(At[i]); };
    const auto continues = [&](qsizetype i, unsigned least = 0x80, unsigned most = 0xBF) {
        return At + i < End && byte(i) >= least && byte(i) <= most;
    };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned least = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned most = lead == 0xED ? 0x9F : 0xBF;
        return continues(1, least, most) && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned least = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned most = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(1, least, most) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

// The four hex digits after "\u" at `from`, or -1.
int StrictJsonWalk::hex4(const char* from) const
{
    if (End - from < 6 || from[0] != '\\' || from[1] != 'u')
        return -1;
    int code = 0;
    for (int i = 2; i < 6; ++i) {
        const int d = hexDigit(from[i]);
        if (d < 0)
            return -1;
        code = code * 16 + d;
    }
    return code;
}

// Moves At past the plain bytes of a string: up to a quote, a backslash, a byte below 0x20 or
// above 0x7F (and DEL, where asked), or the end.
template <bool StopAtDelete>
[[gnu::always_inline]] inline void StrictJsonWalk::skipPlainRun()
{
#if defined(__SSE2__)
    // Sixty-four at a time where the processor can, as the maze string is nearly all plain: a
    // byte above 0x7F is, as a signed byte, below 0x20.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i blank = _mm_set1_epi8(0x20);
    const __m128i del = _mm_set1_epi8(StopAtDelete ? 0x7F : '"');
    const auto stopsIn = [&](const char* at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
                            _mm_or_si128(_mm_cmplt_epi8(chunk, blank), _mm_cmpeq_epi8(chunk, del)));
    };
    const auto maskAt = [&](const char* at) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(stopsIn(at))));
    };
    // Most strings are short (a key, a row of a small maze): the first sixteen bytes hold their end.
    if (End - At >= 16) {
        if (const std::uint64_t found = maskAt(At); found != 0) {
            At += __builtin_ctzll(found);
            return;
        }
        At += 16;
    }
    const auto block = [&] {
        const std::uint64_t found = maskAt(At) | maskAt(At + 16) << 16 | maskAt(At + 32) << 32 | maskAt(At + 48) << 48;
        if (found != 0) {
            At += __builtin_ctzll(found);
            return true;
        }
        At += 64;
        return false;
    };
    // Then a row of a middling maze; a run longer still is a big maze's row.
    if (End - At >= 64 && block())
        return;
#if VANTRELL_AVX2_SCAN
    if (ProcessorHasAvx2)
        At = skipPlainRunAvx2(At, End, StopAtDelete);
#endif
    while (End - At >= 64)
        if (block())
            return;
    while (End - At >= 16) {
        if (const int found = _mm_movemask_epi8(stopsIn(At)); found != 0) {
            At += __builtin_ctz(static_cast<unsigned>(found));
            return;
        }
        At += 16;
    }
#endif
    if constexpr (!StopAtDelete)
        while (End - At >= 8) {
            std::uint64_t word;
            std::memcpy(&word, At, sizeof word);
            if (anyStop(word))
                break;
            At += 8;
        }
    while (At != End && !stop(*At, StopAtDelete))
        ++At;
}

inline bool StrictJsonWalk::startsWithByteOrderMark() const
{
    return End - At >= 3 && At[0] == ByteOrderMark[0] && At[1] == ByteOrderMark[1] && At[2] == ByteOrderMark[2];
}

// Walks the string at At (its opening quote), into `into` decoded as UTF-8 when given.
bool StrictJsonWalk::string(std::string* into)
{
    ++At; // "
    if (startsWithByteOrderMark())
        QtMayReadOtherwise = true;
    for (;;) {
        const char* const run = At;
        skipPlainRun<false>();
        if (into != nullptr && At != run)
            into->append(run, static_cast<std::size_t>(At - run));
        if (At == End)
            return fail(JsonFault::Other); // unterminated
        const auto byte = static_cast<unsigned char>(*At);
        if (byte == '"') {
            ++At;
            return true;
        }
        if (byte < 0x20)
            return fail(JsonFault::ControlCharacter);
        if (byte >= 0x80) {
            const qsizetype length = utf8Length();
            if (length == 0)
                return fail(JsonFault::NotUtf8);
            if (into != nullptr)
                into->append(At, static_cast<std::size_t>(length));
            At += length;
            continue;
        }
        // A backslash.
        if (End - At < 2)
            return fail(JsonFault::Other); // unterminated
        char plain = 0;
        switch (At[1]) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
            const int code = hex4(At);
            if (code < 0)
                return fail(JsonFault::Escape);
            if (code >= 0xDC00 && code <= 0xDFFF)
                return fail(JsonFault::LoneSurrogate);
            if (code >= 0xD800 && code <= 0xDBFF) {
                const int low = hex4(At + 6);
                if (low < 0xDC00 || low > 0xDFFF)
                    return fail(JsonFault::LoneSurrogate);
                if (into != nullptr)
                    appendUtf8(*into, 0x10000 + ((static_cast<std::uint32_t>(code) - 0xD800) << 10)
                                          + (static_cast<std::uint32_t>(low) - 0xDC00));
                At += 12;
            } else {
                if (into != nullptr)
                    appendUtf8(*into, static_cast<std::uint32_t>(code));
                At += 6;
            }
            continue;
        }
        default:
            return fail(JsonFault::Escape);
        }
        if (into != nullptr)
            into->push_back(plain);
        At += 2;
    }
}

// Walks the key at At: `key` is its text, a view into the document where it holds no escape, else
// decoded into `decoded`.
bool StrictJsonWalk::keyString(std::string& decoded, std::string_view& key)
{
    const char* const quote = At;
    if (!string(nullptr))
        return false;
    key = std::string_view(quote + 1, static_cast<std::size_t>(At - quote - 2));
    if (key.find('\\') == std::string_view::npos)
        return true;
    At = quote;
    decoded.clear();
    string(&decoded);
    key = decoded;
    return true;
}

// The maze string at At as its lines, the way the maze reader splits a text into lines (at CR
// LF, a lone CR or a lone LF; no line after a last break), without decoding it: each line is a
// view into the document, as its bytes are already its text. True when the string held nothing
// else to decode; otherwise, or at any fault, At is back at the string's quote and nothing is
// kept, for the string to be decoded the ordinary way (which finds the fault). A byte-order
// mark at its start (which the maze reader passes over) and DEL (which it takes for no text)
// are left to that way too.
bool StrictJsonWalk::mazeLines()
{
    const char* const quote = At;
    MazeLines.clear();
    MazeLines.reserve(64);
    ++At;
    if (!startsWithByteOrderMark()) {
        const char* line = At;
        for (;;) {
            skipPlainRun<true>();
            if (At == End)
                break;
            const auto byte = static_cast<unsigned char>(*At);
            if (byte == '"') {
                if (At != line)
                    MazeLines.emplace_back(line, static_cast<std::size_t>(At - line));
                ++At;
                return true;
            }
            if (byte >= 0x80) {
                const qsizetype length = utf8Length();
                if (length == 0)
                    break;
                At += length;
                continue;
            }
            if (byte != '\\' || End - At < 2 || (At[1] != 'n' && At[1] != 'r'))
                break;
            MazeLines.emplace_back(line, static_cast<std::size_t>(At - line));
            const bool carriageReturn = At[1] == 'r';
            At += 2;
            if (carriageReturn && End - At >= 2 && At[0] == '\\' && At[1] == 'n')
                At += 2;
            line = At;
        }
    }
    At = quote;
    MazeLines.clear();
    return false;
}


bool StrictJsonWalk::TakeString(std::string& text)
{
    text.clear();
    return At != End && *At == '"' && string(&text);
}

bool StrictJsonWalk::TakeWholeNumber(std::int64_t& number)
{
    const char* const first = At;
    if (At == End || (*At != '-' && !isDigit(*At)) || !this->number())
        return false;
    // A plain whole number reads as written (the walk marks any other); "-0" reads as 0, as in Qt.
    const auto [end, error] = std::from_chars(first, At, number);
    return error == std::errc() && end == At;
}

bool StrictJsonWalk::TakeBoolean(bool& truth)
{
    if (At == End || (*At != 't' && *At != 'f'))
        return false;
    truth = *At == 't';
    return word(truth ? "true" : "false");
}

std::string_view StrictJsonWalk::Text(JsonSpan span) const
{
    return {Begin + span.From, static_cast<std::size_t>(span.To - span.From)};
}
