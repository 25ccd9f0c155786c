// Composed texts; see TextFormat.h.
#include "util/TextFormat.h"

#include <cstdio>

#include "util/NumberText.h"

namespace Velmora::Util {

namespace {

// Reads "{index}" or "{index:format}" at `open`; the index past the closing brace, or npos.
std::size_t ReadPlaceholder(std::string_view pattern, std::size_t open, std::size_t& index,
                            std::string_view& format) {
    // The first '}' ends the placeholder, so a format cannot contain one.
    const std::size_t close = pattern.find('}', open + 1);
    if (close == std::string_view::npos) return std::string_view::npos;
    std::string_view body = pattern.substr(open + 1, close - open - 1);
    format = {};
    if (const std::size_t colon = body.find(':'); colon != std::string_view::npos) {
        format = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    // At most three digits keep the index at 999 or below, so the sum cannot overflow; "{}" and
    // "{:D2}" have no index and are refused.
    if (body.empty() || body.size() > 3) return std::string_view::npos;
    index = 0;
    for (const char c : body) {
        if (c < '0' || c > '9') return std::string_view::npos;
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    return close + 1;
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 8);
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}" gives "{0}" and argument 0 is not looked up.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t index = 0;
            std::string_view format;
            const std::size_t next = ReadPlaceholder(pattern, i, index, format);
            if (next != std::string_view::npos && index < args.size()) {
                const FormatArg& arg = args[index];
                // A format counts only for whole numbers; with a text argument "ab", "{0:D2}"
                // gives "ab".
                out += !format.empty() && arg.integral ? NumberText::Format(arg.number, format)
                                                       : arg.text;
                i = next;
                continue;
            }
        }
        // After a failed placeholder only its brace is copied and the scan resumes right behind
        // it, so a later one still works: "{x{0}" with 5 gives "{x5".
        out += c;
        ++i;
    }
    return out;
}

std::string FormatSortableDateTime(int year, int month, int day, int hour, int minute, int second) {
    char buffer[48];
    // The widths are minimums: a larger value takes more room, and snprintf cuts the result at the
    // buffer's size, still terminated.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

}  // namespace Velmora::Util
