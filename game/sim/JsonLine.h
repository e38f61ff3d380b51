// Writes one JSON object on one line into a caller's text, fields in the order they are added.
// Enough for the simulator's trace: numbers, plain strings, and arrays of those or of values
// already formatted. The small pieces of a line gather in a buffer on the stack and reach the
// text in a few large appends.
#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class JsonLine {
public:
    // Opens an object at the end of out; End() closes it.
    explicit JsonLine(std::string& out) : _out(out) { Put('{'); }
    ~JsonLine() { Spill(); }
    JsonLine(const JsonLine&) = delete;
    JsonLine& operator=(const JsonLine&) = delete;

    JsonLine& Field(std::string_view name, std::string_view value);
    JsonLine& Field(std::string_view name, const char* value) { return Field(name, std::string_view(value)); }
    JsonLine& Field(std::string_view name, long long value);
    JsonLine& Field(std::string_view name, int value) { return Field(name, static_cast<long long>(value)); }
    JsonLine& Field(std::string_view name, unsigned long long value);
    JsonLine& Field(std::string_view name, const std::vector<std::string>& values);
    JsonLine& Field(std::string_view name, std::span<const int> values);
    // A value already formatted as JSON (a string quoted once and kept, for one).
    JsonLine& RawField(std::string_view name, std::string_view json) {
        Name(name);
        Put(json);
        return *this;
    }
    // Members already formatted ("a":1,"b":2), added after the fields before them.
    JsonLine& RawMembers(std::string_view members);
    // An array whose elements are already formatted and joined with commas.
    JsonLine& RawJoinedArray(std::string_view name, std::string_view joined) {
        Name(name);
        Put('[');
        Put(joined);
        Put(']');
        return *this;
    }
    // An array whose elements are added one by one, already formatted, up to EndArray().
    JsonLine& BeginArray(std::string_view name) {
        Name(name);
        Put('[');
        _first = true;
        return *this;
    }
    JsonLine& RawElement(std::string_view json) {
        if (!_first) Put(',');
        _first = false;
        Put(json);
        return *this;
    }
    JsonLine& EndArray() {
        Put(']');
        return *this;
    }
    // Closes the object, without a line end, and hands it to the text.
    void End() {
        Put('}');
        Spill();
    }

    static std::string Quote(std::string_view text);

private:
    static constexpr size_t PIECE = 256;

    // name is written as it is: field names are plain identifiers.
    void Name(std::string_view name) {
        if (!_empty) Put(',');
        _empty = false;
        Put('"');
        Put(name);
        Put('"');
        Put(':');
    }
    void Put(char c) {
        if (_used == PIECE) Spill();
        _piece[_used++] = c;
    }
    void Put(std::string_view text) {
        if (text.size() > PIECE - _used) {
            Spill();
            if (text.size() > PIECE) {
                _out += text;
                return;
            }
        }
        std::memcpy(_piece + _used, text.data(), text.size());
        _used += text.size();
    }
    void Spill() {
        _out.append(_piece, _used);
        _used = 0;
    }
    void PutQuoted(std::string_view text);

    std::string& _out;
    char _piece[PIECE];
    size_t _used = 0;
    bool _empty = true;
    bool _first = true;
};

}  // namespace sim
