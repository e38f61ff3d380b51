#include "game/sim/JsonLine.h"

#include <cstdio>

namespace sim {

namespace {

// Whether c may stand in a JSON string as it is.
constexpr bool Plain(unsigned char c) {
    return c >= 0x20 && c != '"' && c != '\\';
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

std::string JsonLine::Text() const {
    std::string text;
    text.reserve(_body.size() + 2);
    text += '{';
    text += _body;
    text += '}';
    return text;
}

std::string JsonLine::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

void JsonLine::Name(std::string_view name) {
    // Field names are the trace's own identifiers, written in the code: they need no escapes.
    if (!_body.empty()) _body += ',';
    _body += '"';
    _body += name;
    _body += "\":";
}

JsonLine& JsonLine::Field(std::string_view name, std::string_view value) {
    Name(name);
    AppendQuoted(_body, value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, long long value) {
    Name(name);
    _body += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, unsigned long long value) {
    Name(name);
    _body += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, const std::vector<std::string>& values) {
    Name(name);
    _body += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) _body += ',';
        AppendQuoted(_body, values[i]);
    }
    _body += ']';
    return *this;
}

JsonLine& JsonLine::Field(std::string_view name, const std::vector<int>& values) {
    Name(name);
    _body += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) _body += ',';
        _body += std::to_string(values[i]);
    }
    _body += ']';
    return *this;
}

JsonLine& JsonLine::RawArray(std::string_view name, const std::vector<std::string>& values) {
    Name(name);
    _body += "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) _body += ",";
        _body += values[i];
    }
    _body += "]";
    return *this;
}

JsonLine& JsonLine::RawJoinedArray(std::string_view name, std::string_view joined) {
    Name(name);
    _body += "[";
    _body += joined;
    _body += "]";
    return *this;
}

}  // namespace sim
