/*
 * Holds the slower paths of the JSON writer: escaped strings, long pieces and arrays. Quoted does
 * the escaping for both Quote, which returns a string, and PutEscaped, which feeds the line's
 * buffer.
 */
#include "game/sim/JsonLine.h"

#include <cstdio>

namespace sim {

namespace {

// Writes text as a JSON string through put, handing over the runs that need no escape in one
// piece.
template <typename Put>
void Quoted(std::string_view text, Put&& put) {
    put(std::string_view("\"", 1));
    // Start of the run not yet handed over. For a"b the pieces are the opening quote, a, the
    // escaped quote, b and the closing quote.
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (JsonLine::Plain(c)) continue;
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

// The buffer is spilled first to keep the text in order; a piece over 256 bytes then skips the
// buffer.
void JsonLine::PutLong(std::string_view text) {
    Spill();
    if (text.size() > PIECE) {
        _out += text;
        return;
    }
    std::memcpy(_piece, text.data(), text.size());
    _used = text.size();
}

// Takes names of 253 bytes or more, which with comma, quotes and colon cannot fit the buffer in
// one copy.
void JsonLine::LongName(std::string_view name) {
    if (!_empty) Put(',');
    _empty = false;
    Put('"');
    Put(name);
    Put("\":");
}

void JsonLine::PutEscaped(std::string_view text) {
    Quoted(text, [this](std::string_view piece) { Put(piece); });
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
        if (i > 0) Put(',');
        PutNumber(values[i]);
    }
    Put(']');
    return *this;
}

}  // namespace sim
