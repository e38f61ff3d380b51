#include "game/sim/JsonLine.h"

#include <cstdio>

namespace sim {

std::string JsonLine::Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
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
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void JsonLine::Name(std::string_view name) {
    if (!_body.empty()) _body += ",";
    _body += Quote(name) + ":";
}

JsonLine& JsonLine::Field(std::string_view name, std::string_view value) {
    Name(name);
    _body += Quote(value);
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
    std::vector<std::string> quoted;
    quoted.reserve(values.size());
    for (const std::string& value : values) quoted.push_back(Quote(value));
    return RawArray(name, quoted);
}

JsonLine& JsonLine::Field(std::string_view name, const std::vector<int>& values) {
    std::vector<std::string> numbers;
    numbers.reserve(values.size());
    for (const int value : values) numbers.push_back(std::to_string(value));
    return RawArray(name, numbers);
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
