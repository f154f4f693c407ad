// The eight-cell cut of a row's values, the turn of cut values into the grid's columns, and the
// look for bytes no text holds, with SSE2 where the processor has it.

#include "files/maze_text.h"
#include "files/maze_text_p.h"

#include <bit>
#include <cstring>
#include <optional>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#include <xmmintrin.h>
#define VANTRELL_SSE2 1
#else
#define VANTRELL_SSE2 0
#endif

namespace {

// True when the two characters at text are a digit and a comma.
bool isDigitComma(const char* text)
{
    return static_cast<unsigned char>(text[0] - '0') < 10 && text[1] == ',';
}

// True for a byte no text holds: a control character but tab, LF, VT, FF and CR, or DEL.
bool isBinaryByte(unsigned char byte)
{
    return (byte < 0x20 && (byte < 0x09 || byte > 0x0D)) || byte == 0x7F;
}

} // namespace

std::optional<std::size_t> FindBinaryByte(std::string_view text)
{
    // The end mark of old DOS editors is the file's end, not its data.
    if (!text.empty() && text.back() == '\x1A')
        text.remove_suffix(1);
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
#if VANTRELL_SSE2
    // A pass over the whole file before anything else reads it, so it goes sixty-four bytes at a
    // time: a byte is a control character when it is at most 0x1F, one of the five allowed when
    // less 9 it is at most 4, and DEL is itself. Only a block that holds one is looked at again.
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    const __m128i tab = _mm_set1_epi8(0x09);
    const __m128i allowedSpan = _mm_set1_epi8(0x04);
    const __m128i del = _mm_set1_epi8(0x7F);
    const auto binaryIn = [&](const unsigned char* at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, lastControl), v);
        const __m128i fromTab = _mm_sub_epi8(v, tab);
        const __m128i allowed = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, allowedSpan), fromTab);
        return _mm_or_si128(_mm_andnot_si128(allowed, control), _mm_cmpeq_epi8(v, del));
    };
    for (; size - i >= 64; i += 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(binaryIn(bytes + i), binaryIn(bytes + i + 16)),
                                         _mm_or_si128(binaryIn(bytes + i + 32), binaryIn(bytes + i + 48)));
        if (_mm_movemask_epi8(any) != 0)
            break; // the bytes below find which one
    }
#endif
    for (; i < size; ++i)
        if (isBinaryByte(bytes[i]))
            return i;
    return std::nullopt;
}

namespace MazeTextPrivate {

template <bool Keep>
void cutValues(RowCursor& row, std::int32_t* values, std::int32_t count)
{
    const char* next = row.next;
    const char* const end = row.end;
    std::int32_t x = 0;
#if VANTRELL_SSE2
    // Almost every cell is one digit and its comma: eight such cells are sixteen bytes, checked
    // and cut together. Less '0' under each digit and ',' under each comma, a plain cell's two
    // bytes are at most 9 and exactly 0; what is left is the cell's value in a 16-bit lane.
    {
        const __m128i separators = _mm_set1_epi16(0x2C30);
        const __m128i limits = _mm_set1_epi16(0x0009);
        const __m128i zero = _mm_setzero_si128();
        while (!row.failed && count - x >= 8 && end - next >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
            const __m128i digits = _mm_sub_epi8(bytes, separators);
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(digits, limits), digits)) != 0xFFFF)
                break; // not eight plain cells; the cuts below take them
            if constexpr (Keep) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(values + x), _mm_unpacklo_epi16(digits, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(values + x + 4), _mm_unpackhi_epi16(digits, zero));
            }
            x += 8;
            next += 16;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Four plain cells are eight bytes, checked and cut together as one 64-bit word.
        constexpr std::uint64_t DigitBytes = 0x00FF00FF00FF00FFu;
        constexpr std::uint64_t Commas = 0x2C002C002C002C00u;
        while (!row.failed && count - x >= 4 && end - next >= 8) {
            std::uint64_t word;
            std::memcpy(&word, next, sizeof word);
            // Each digit byte less '0' is a 16-bit lane. A byte below '0' borrows from the zero
            // byte above it; a byte above '9' leaves 10 or more, which plus 0x76 reaches 0x80.
            const std::uint64_t digits = (word & DigitBytes) - 0x0030003000300030u;
            if ((word & ~DigitBytes) != Commas || (digits & ~DigitBytes) != 0
                || ((digits + 0x0076007600760076u) & 0xFF80FF80FF80FF80u) != 0)
                break; // not four plain cells; the cut below takes them one by one
            if constexpr (Keep) {
                values[x] = static_cast<std::int32_t>(digits & 0xFF);
                values[x + 1] = static_cast<std::int32_t>(digits >> 16 & 0xFF);
                values[x + 2] = static_cast<std::int32_t>(digits >> 32 & 0xFF);
                values[x + 3] = static_cast<std::int32_t>(digits >> 48);
            }
            x += 4;
            next += 8;
        }
    }
    for (; x < count && !row.failed; ++x) {
        // A single cell of one digit and its comma needs no general cut either.
        if (end - next >= 2 && isDigitComma(next)) {
            if constexpr (Keep)
                values[x] = next[0] - '0';
            next += 2;
            continue;
        }
        std::string_view working(next, static_cast<std::size_t>(end - next));
        const std::optional<std::int32_t> value = ParseInt32(CutToken(working));
        if (!value) {
            row.failed = true;
            break;
        }
        if constexpr (Keep)
            values[x] = *value;
        next = working.data();
    }
    row.next = next;
    if constexpr (Keep)
        for (; x < count; ++x)
            values[x] = 0;
}

template void cutValues<true>(RowCursor& row, std::int32_t* values, std::int32_t count);
template void cutValues<false>(RowCursor& row, std::int32_t* values, std::int32_t count);

void transposeInto(TMazeWorld& world, const std::int32_t* values, std::int32_t pitch, std::int32_t rows,
                   std::int32_t columns, std::int32_t left, std::int32_t top)
{
    std::int32_t x = 0;
#if VANTRELL_SSE2
    // Four rows of four columns at a time, turned in registers.
    for (; columns - x >= 4; x += 4) {
        std::int32_t* const cells[4] = {world.MazeGrid[left + x] + top, world.MazeGrid[left + x + 1] + top,
                                        world.MazeGrid[left + x + 2] + top, world.MazeGrid[left + x + 3] + top};
        std::int32_t r = 0;
        for (; rows - r >= 4; r += 4) {
            const std::int32_t* const from = values + r * pitch + x;
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + pitch));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 2 * pitch));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * pitch));
            const __m128i ab01 = _mm_unpacklo_epi32(a, b);
            const __m128i cd01 = _mm_unpacklo_epi32(c, d);
            const __m128i ab23 = _mm_unpackhi_epi32(a, b);
            const __m128i cd23 = _mm_unpackhi_epi32(c, d);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[0] + r), _mm_unpacklo_epi64(ab01, cd01));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[1] + r), _mm_unpackhi_epi64(ab01, cd01));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[2] + r), _mm_unpacklo_epi64(ab23, cd23));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[3] + r), _mm_unpackhi_epi64(ab23, cd23));
        }
        for (; r < rows; ++r)
            for (std::int32_t k = 0; k < 4; ++k)
                cells[k][r] = values[r * pitch + x + k];
        // The next band's place in these columns, asked for now: the grid is far too big to be
        // in the cache, and the next band comes back to it only after every other column.
        for (std::int32_t k = 0; k < 4; ++k)
            _mm_prefetch(reinterpret_cast<const char*>(cells[k] + rows), _MM_HINT_T0);
    }
#endif
    for (; x < columns; ++x) {
        std::int32_t* const cells = world.MazeGrid[left + x] + top;
        for (std::int32_t r = 0; r < rows; ++r)
            cells[r] = values[r * pitch + x];
    }
}

} // namespace MazeTextPrivate
