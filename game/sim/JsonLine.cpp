#include "game/sim/JsonLine.h"

#include <charconv>
#include <cstdio>

namespace sim {

namespace {

// Whether c may stand in a JSON string as it is.
constexpr bool Plain(unsigned char c) {
    return c >= 0x20 && c != '"' && c != '\\';
}

// A number's digits; buffer holds any 64-bit value.
template <typename Number>
std::string_view Digits(char (&buffer)[24], Number value) {
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<size_t>(end - buffer)};
}

// Writes text as a JSON string through put, handing over the runs that need no escape in one
// piece.
template <typename Put>
void Quoted(std::string_view text, Put&& put) {
    put(std::string_view("\"", 1));
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (Plain(c)) continue;
        put(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"':
                put("\\\"");
                break;
            case '\\':
                put("\\\\");
                break;
            case '\n':
                put("\\n");
                break;
            case '\t':
                put("\\t");
                break;
            default: {
                char escaped[8];
                const int size = std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                put(std::string_view(escaped, static_cast<size_t>(size)));
            }
        }
    }
    put(text.substr(plain));
    put(std::string_view("\"", 1));
}

}  // namespace

std::string JsonLine::Quote(std::string_view text) {
    std::string out;
    Quoted(text, [&out](std::string_view piece) { out += piece; });
    return out;
}

void JsonLine::PutQuoted(std::string_view text) {
    Quoted(text, [this](std::string_view piece) { Put(piece); });
}

JsonLine& JsonLine::Field(std::string_view name, std::string_view value) {
    Name(name);
    PutQuoted(value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, long long value) {
    char digits[24];
    Name(name);
    Put(Digits(digits, value));
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, unsigned long long value) {
    char digits[24];
    Name(name);
    Put(Digits(digits, value));
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, const std::vector<std::string>& values) {
    Name(name);
    Put('[');
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) Put(',');
        PutQuoted(values[i]);
    }
    Put(']');
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, std::span<const int> values) {
    Name(name);
    Put('[');
    for (size_t i = 0; i < values.size(); ++i) {
        char digits[24];
        if (i > 0) Put(',');
        Put(Digits(digits, values[i]));
    }
    Put(']');
    return *this;
}

JsonLine& JsonLine::RawMembers(std::string_view members) {
    if (members.empty()) return *this;
    if (!_empty) Put(',');
    _empty = false;
    Put(members);
    return *this;
}

}  // namespace sim
