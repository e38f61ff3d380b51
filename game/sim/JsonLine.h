// Writes one JSON object on one line into a caller's text, fields in the order they are added.
// Enough for the simulator's trace: numbers, plain strings, and arrays of those or of values
// already formatted. The small pieces of a line gather in a buffer on the stack and reach the
// text in a few large appends.
#pragma once

#include <charconv>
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

    // The short fields are written inline: at a call site the name's length is known, so its
    // copy is a few moves.
    JsonLine& Field(std::string_view name, std::string_view value) {
        Name(name);
        PutQuoted(value);
        return *this;
    }
    JsonLine& Field(std::string_view name, const char* value) { return Field(name, std::string_view(value)); }
    JsonLine& Field(std::string_view name, long long value) {
        Name(name);
        PutNumber(value);
        return *this;
    }
    JsonLine& Field(std::string_view name, int value) { return Field(name, static_cast<long long>(value)); }
    JsonLine& Field(std::string_view name, unsigned long long value) {
        Name(name);
        PutNumber(value);
        return *this;
    }
    JsonLine& Field(std::string_view name, const std::vector<std::string>& values);
    JsonLine& Field(std::string_view name, std::span<const int> values);
    // A value already formatted as JSON (a string quoted once and kept, for one).
    JsonLine& RawField(std::string_view name, std::string_view json) {
        Name(name);
        Put(json);
        return *this;
    }
    // Members already formatted ("a":1,"b":2), added after the fields before them.
    JsonLine& RawMembers(std::string_view members) {
        if (members.empty()) return *this;
        if (!_empty) Put(',');
        _empty = false;
        Put(members);
        return *this;
    }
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
    // Whether c may stand in a JSON string as it is.
    static constexpr bool Plain(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; }

private:
    static constexpr size_t PIECE = 256;

    // name is written as it is: field names are plain identifiers, short enough to go to the
    // buffer in one copy.
    void Name(std::string_view name) {
        if (name.size() + 4 > PIECE) return LongName(name);
        if (name.size() + 4 > PIECE - _used) Spill();
        char* at = _piece + _used;
        if (!_empty) *at++ = ',';
        _empty = false;
        *at++ = '"';
        std::memcpy(at, name.data(), name.size());
        at += name.size();
        *at++ = '"';
        *at++ = ':';
        _used = static_cast<size_t>(at - _piece);
    }
    void LongName(std::string_view name);
    void Put(char c) {
        if (_used == PIECE) Spill();
        _piece[_used++] = c;
    }
    void Put(std::string_view text) {
        if (text.size() > PIECE - _used) return PutLong(text);
        std::memcpy(_piece + _used, text.data(), text.size());
        _used += text.size();
    }
    void PutLong(std::string_view text);
    template <typename Number>
    void PutNumber(Number value) {
        char digits[24];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        Put(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    void PutQuoted(std::string_view text) {
        // Most strings (names, event kinds) need no escape: one scan, then one copy.
        bool plain = true;
        for (const char c : text) plain &= Plain(static_cast<unsigned char>(c));
        if (!plain) return PutEscaped(text);
        Put('"');
        Put(text);
        Put('"');
    }
    void PutEscaped(std::string_view text);
    void Spill() {
        _out.append(_piece, _used);
        _used = 0;
    }

    std::string& _out;
    char _piece[PIECE];
    size_t _used = 0;
    bool _empty = true;
    bool _first = true;
};

}  // namespace sim
