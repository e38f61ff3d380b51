#include "game/sim/JsonLine.h"

#include <cstdio>

namespace sim {

namespace {

// Appends text as a JSON string, copying the runs that need no escape in one piece.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char* escape = nullptr;
        char escaped[8];
        switch (c) {
            case '"':
                escape = "\\\"";
                break;
            case '\\':
                escape = "\\\\";
                break;
            case '\n':
                escape = "\\n";
                break;
            case '\t':
                escape = "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    escape = escaped;
                }
        }
        if (!escape) continue;
        out.append(text.substr(plain, i - plain));
        out += escape;
        plain = i + 1;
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
    if (!_body.empty()) _body += ',';
    AppendQuoted(_body, name);
    _body += ':';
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
