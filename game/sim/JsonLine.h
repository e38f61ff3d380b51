// Writes one JSON object on one line into a caller's text, fields in the order they are added.
// Enough for the simulator's trace: numbers, plain strings, and arrays of those or of values
// already formatted. Appending to one long-lived buffer spares a string per line.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class JsonLine {
public:
    // Opens an object at the end of out; End() closes it.
    explicit JsonLine(std::string& out) : _out(out) { _out += '{'; }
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
    JsonLine& RawField(std::string_view name, std::string_view json);
    // Members already formatted ("a":1,"b":2), added after the fields before them.
    JsonLine& RawMembers(std::string_view members);
    // An array whose elements are already formatted and joined with commas.
    JsonLine& RawJoinedArray(std::string_view name, std::string_view joined);
    // Closes the object, without a line end.
    void End() { _out += '}'; }

    static std::string Quote(std::string_view text);

private:
    // name is written as it is: field names are plain identifiers.
    void Name(std::string_view name);
    // The name and its value, quoted (value needing no escape) or as it is.
    void Keyed(std::string_view name, std::string_view value, bool quoted);
    std::string& _out;
    bool _empty = true;
};

}  // namespace sim
