// Builds one JSON object on one line, fields in the order they are added. Enough for the
// simulator's trace: numbers, plain strings, and arrays of those or of small objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sim {

class JsonLine {
public:
    JsonLine& Field(std::string_view name, std::string_view value);
    JsonLine& Field(std::string_view name, const char* value) { return Field(name, std::string_view(value)); }
    JsonLine& Field(std::string_view name, long long value);
    JsonLine& Field(std::string_view name, int value) { return Field(name, static_cast<long long>(value)); }
    JsonLine& Field(std::string_view name, unsigned long long value);
    JsonLine& Field(std::string_view name, const std::vector<std::string>& values);
    JsonLine& Field(std::string_view name, const std::vector<int>& values);
    // An array of already formatted JSON values (objects made with another JsonLine).
    JsonLine& RawArray(std::string_view name, const std::vector<std::string>& values);
    // An array whose elements are already formatted and joined with commas.
    JsonLine& RawJoinedArray(std::string_view name, std::string_view joined);

    // The object, without a line end.
    std::string Text() const;

    static std::string Quote(std::string_view text);

private:
    // name is written as it is: field names are plain identifiers.
    void Name(std::string_view name);
    std::string _body;
};

}  // namespace sim
