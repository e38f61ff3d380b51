// The text forms of field values in our XML documents: decimal 32-bit integers, "true"/"false"
// booleans (reading also takes "1"/"0"), floats as the shortest text that reads back to the same
// value, and strings escaped for element content. Reading ignores surrounding XML white space in
// numbers and booleans; strings are taken as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korbit::data::xml {

std::optional<int32_t> ParseInt(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

void AppendInt(std::string& out, int32_t value);
void AppendBool(std::string& out, bool value);
void AppendFloat(std::string& out, float value);
// Escapes &, < and > (and carriage returns and other control characters as character
// references, so that they survive the parser's line-end normalisation).
void AppendEscaped(std::string& out, std::string_view text);

}  // namespace korbit::data::xml
