/*
 * Converts field values between XML text and C++ values, without regard to the locale. The parsers
 * trim XML white space, then either accept all of the remaining text or return nullopt, so a
 * half-read number never reaches a record. The appenders add to the end of the caller's string and
 * keep what it already holds. Each form an appender writes has to stay readable to its parser,
 * because XmlFields pairs the two.
 */
#include "korbit/data/xml/XmlText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace korbit::data::xml {

namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits only: from_chars alone would also take a second sign.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    // Gathered in 64 bits and checked after each digit, so the loop returns long before int64_t
    // could overflow, however many digits follow.
    int64_t magnitude = 0;
    const char* end = text.data() + text.size();
    const char* p = text.data();
    for (; p != end; ++p) {
        if (!IsDigit(*p)) return std::nullopt;
        magnitude = magnitude * 10 + (*p - '0');
        // The bound is one above the int32_t maximum because -2147483648 has the magnitude
        // 2147483648; the same digits without a minus pass here and are refused by the range check
        // below.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
    if (text == "-INF") return -std::numeric_limits<float>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // A digit or a point must open the number; this keeps out from_chars' "inf", "nan(...)" forms.
    const size_t lead = (!text.empty() && text.front() == '-') ? 1 : 0;
    // With lead past a minus, "-.5" is judged by its point and "-inf" by its "i". A lone "-" fails
    // the size test, before text[lead] is read.
    if (text.size() <= lead || !(IsDigit(text[lead]) || text[lead] == '.')) return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    float value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a float reads as the nearest float (zero or a subnormal), as the serializer
        // does; too large is an error.
        double wide = 0;
        // from_chars leaves value untouched on a range error, so the text is parsed again as a
        // double to tell the two cases apart: 1e-50 becomes 0, 1e50 is refused.
        auto [wptr, wec] = std::from_chars(begin, end, wide, std::chars_format::general);
        if (wec != std::errc() || wptr != end) return std::nullopt;
        if (std::fabs(wide) > double{std::numeric_limits<float>::max()}) return std::nullopt;
        return static_cast<float>(wide);
    }
    // A parse that stops early is refused: "1.5x" leaves ptr at the "x".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void AppendInt(std::string& out, int32_t value) {
    char buffer[16];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ptr);
}

void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void AppendFloat(std::string& out, float value) {
    // to_chars would write "nan" and "inf", which ParseFloat refuses.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "INF" : "-INF";
        return;
    }
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back to the same float.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    for (char* c = buffer; c != ptr; ++c) {
        if (*c == 'e') *c = 'E';  // the serializer's exponent letter
    }
    out.append(buffer, ptr);
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\t':
            case '\n':
                out += c;
                break;
            case '\0':
                break;  // cannot be represented in XML at all
            default:
                // A carriage return (0x0D) becomes &#xD; and 0x1F becomes &#x1F;. The cast matters
                // where char is signed: UTF-8 bytes from 0x80 up would otherwise compare as
                // negative and be escaped.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "&#x";
                    if (static_cast<unsigned char>(c) >= 0x10) out += '1';
                    out += HEX[static_cast<unsigned char>(c) & 0x0F];
                    out += ';';
                } else {
                    out += c;
                }
        }
    }
}

}  // namespace korbit::data::xml
