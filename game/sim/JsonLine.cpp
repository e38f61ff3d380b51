#include "game/sim/JsonLine.h"

#include <charconv>
#include <cstdio>

namespace sim {

namespace {

// Whether c may stand in a JSON string as it is.
constexpr bool Plain(unsigned char c) {
    return c >= 0x20 && c != '"' && c != '\\';
}

template <typename Number>
void AppendDigits(std::string& out, Number value) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

// Appends text as a JSON string, copying the runs that need no escape in one piece.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (Plain(c)) continue;
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            }
        }
    }
    out.append(text.substr(plain));
    out += '"';
}

}  // namespace

std::string JsonLine::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

void JsonLine::Name(std::string_view name) {
    // Field names are the trace's own identifiers, written in the code: they need no escapes.
    if (!_empty) _out += ',';
    _empty = false;
    _out += '"';
    _out += name;
    _out += "\":";
}

JsonLine& JsonLine::Field(std::string_view name, std::string_view value) {
    Name(name);
    AppendQuoted(_out, value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, long long value) {
    Name(name);
    AppendDigits(_out, value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, unsigned long long value) {
    Name(name);
    AppendDigits(_out, value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, const std::vector<std::string>& values) {
    Name(name);
    _out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) _out += ',';
        AppendQuoted(_out, values[i]);
    }
    _out += ']';
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, std::span<const int> values) {
    Name(name);
    _out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) _out += ',';
        AppendDigits(_out, values[i]);
    }
    _out += ']';
    return *this;
}

JsonLine& JsonLine::RawField(std::string_view name, std::string_view json) {
    Name(name);
    _out += json;
    return *this;
}

JsonLine& JsonLine::RawJoinedArray(std::string_view name, std::string_view joined) {
    Name(name);
    _out += '[';
    _out += joined;
    _out += ']';
    return *this;
}

}  // namespace sim
