#include "game/sim/JsonLine.h"

#include <algorithm>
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

bool AllPlain(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return Plain(static_cast<unsigned char>(c)); });
}

// Appends text as a JSON string, copying the runs that need no escape in one piece.
void AppendQuoted(std::string& out, std::string_view text) {
    char piece[64];
    if (text.size() + 2 <= sizeof piece && AllPlain(text)) {
        // The usual short name: quotes and text in one append.
        piece[0] = '"';
        char* end = std::copy(text.begin(), text.end(), piece + 1);
        *end++ = '"';
        out.append(piece, end);
        return;
    }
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

void JsonLine::Keyed(std::string_view name, std::string_view value, bool quoted) {
    // Most fields are short: the name and the value go to the line in one append.
    char piece[128];
    const size_t quotes = quoted ? 2 : 0;
    if (name.size() + value.size() + quotes + 4 > sizeof piece) {
        Name(name);
        if (quoted) _out += '"';
        _out += value;
        if (quoted) _out += '"';
        return;
    }
    char* at = piece;
    if (!_empty) *at++ = ',';
    _empty = false;
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '"';
    *at++ = ':';
    if (quoted) *at++ = '"';
    at = std::copy(value.begin(), value.end(), at);
    if (quoted) *at++ = '"';
    _out.append(piece, at);
}

JsonLine& JsonLine::Field(std::string_view name, std::string_view value) {
    if (std::all_of(value.begin(), value.end(),
                    [](char c) { return Plain(static_cast<unsigned char>(c)); })) {
        Keyed(name, value, true);
    } else {
        Name(name);
        AppendQuoted(_out, value);
    }
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, long long value) {
    char digits[24];
    Keyed(name, Digits(digits, value), false);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, unsigned long long value) {
    char digits[24];
    Keyed(name, Digits(digits, value), false);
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
        char digits[24];
        _out += Digits(digits, values[i]);
    }
    _out += ']';
    return *this;
}

JsonLine& JsonLine::RawField(std::string_view name, std::string_view json) {
    Keyed(name, json, false);
    return *this;
}

JsonLine& JsonLine::RawMembers(std::string_view members) {
    if (members.empty()) return *this;
    if (!_empty) _out += ',';
    _empty = false;
    _out += members;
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
