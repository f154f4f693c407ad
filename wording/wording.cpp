#include "wording/wording.h"

#include <charconv>

std::string Wording::Text(const char* /*context*/, const char* english) const
{
    return english;
}

std::string Wording::Counted(const char* /*context*/, const char* one, const char* many, std::int64_t count) const
{
    return count == 1 ? one : many;
}

std::string Wording::Decimal(double value, int digits) const
{
    // Not printf: its decimal mark follows the C locale, which a Qt program sets to the user's.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

const Wording& EnglishWording()
{
    static const Wording english;
    return english;
}

namespace {

template <typename Arguments>
std::string fill(std::string_view text, const Arguments& arguments)
{
    std::string filled;
    filled.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && place < arguments.size()) {
            filled += *(arguments.begin() + static_cast<std::ptrdiff_t>(place));
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace

std::string FillText(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    return fill(text, arguments);
}

std::string FillText(std::string_view text, std::span<const std::string> arguments)
{
    return fill(text, arguments);
}
