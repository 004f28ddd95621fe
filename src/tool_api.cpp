/*
 * Implements how ToolArgs takes options from the command line, plus two small helpers for headings
 * and JSON. Every Take first records the name through Ask. It then searches the remaining
 * arguments for "--name VALUE" or "--name=VALUE" and erases what it consumed, so that ExpectEmpty
 * sees only what no tool asked for. TakeInt and TakeChoice build on Take and turn a value that
 * does not fit into a UsageError.
 */
#include "tool_api.h"

#include <algorithm>
#include <charconv>

namespace lexorin {

// Each name is kept once, in the order first asked, and is recorded even when the option is
// absent.
void ToolArgs::Ask(std::string_view name) {
    if (std::find(asked_.begin(), asked_.end(), name) == asked_.end())
        asked_.emplace_back(name);
}

std::optional<std::string> ToolArgs::Take(std::string_view name) {
    Ask(name);
    const std::string flag = "--" + std::string(name);
    for (std::size_t i = 0; i < args_.size(); ++i) {
        if (args_[i] == flag) {
            // A "--name" given as the last argument has no value, which is an error rather than an
            // absent option.
            if (i + 1 >= args_.size()) throw UsageError("option " + flag + " needs a value");
            std::string value = args_[i + 1];
            args_.erase(args_.begin() + static_cast<long>(i), args_.begin() + static_cast<long>(i) + 2);
            return value;
        }
        // rfind at position 0 tests for a prefix. Only the first occurrence is taken, so a
        // repeated "--name" stays in args_ and ExpectEmpty rejects it.
        if (args_[i].rfind(flag + "=", 0) == 0) {
            std::string value = args_[i].substr(flag.size() + 1);
            args_.erase(args_.begin() + static_cast<long>(i));
            return value;
        }
    }
    return std::nullopt;
}

bool ToolArgs::TakeFlag(std::string_view name) {
    Ask(name);
    const std::string flag = "--" + std::string(name);
    for (std::size_t i = 0; i < args_.size(); ++i) {
        // Only the exact "--name" counts, so "--name=x" is left for ExpectEmpty to reject.
        if (args_[i] == flag) {
            args_.erase(args_.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

std::optional<long> ToolArgs::TakeInt(std::string_view name, long min, long max) {
    auto value = Take(name);
    if (!value) return std::nullopt;
    long n = 0;
    const char* end = value->data() + value->size();
    auto [ptr, ec] = std::from_chars(value->data(), end, n);
    // ptr != end rejects trailing text such as "8x". With min 6 and max 20, "25" passes parsing
    // but fails the range check.
    if (ec != std::errc() || ptr != end || n < min || n > max)
        throw UsageError("option --" + std::string(name) + " takes a number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not \"" + *value + "\"");
    return n;
}

std::optional<int> ToolArgs::TakeChoice(std::string_view name, const std::vector<std::string_view>& choices) {
    auto value = Take(name);
    if (!value) return std::nullopt;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == *value) return static_cast<int>(i);
    std::string list;
    // Joins the choices with "|": {"upper", "lower"} gives "upper|lower", the same form as a
    // ToolOption value.
    for (auto c : choices) list += (list.empty() ? "" : "|") + std::string(c);
    throw UsageError("option --" + std::string(name) + " takes " + list + ", not \"" + *value + "\"");
}

void ToolArgs::ExpectEmpty() const {
    if (!args_.empty()) throw UsageError("unknown option \"" + args_.front() + "\"");
}

std::string DefaultAnswersHeading(std::string_view solution, std::string_view documentName) {
    std::string heading(solution);
    if (!documentName.empty()) {
        heading += " - ";
        heading += documentName;
    }
    return heading;
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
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
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace lexorin
