/*
 * Turns literals into Values and Values back into text for one variable type. Parse hands boxed
 * types to their own parser, tries enum names for int-stored types, and leaves the rest to
 * ParseKind. Numbers must fill the whole trimmed text, so "12a" is refused rather than read as 12.
 */
#include "engine/bt/VariableType.h"

#include <charconv>
#include <cmath>

namespace eng::bt {
namespace {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan"; the isfinite test keeps them out of variables.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

// On failure out keeps its old value, because it is assigned only once the whole literal has been
// read.
bool VariableType::ParseKind(ValueKind kind, std::string_view text, Value& out) {
    const std::string_view s = Trim(text);
    switch (kind) {
        case ValueKind::Bool:
            if (s == "true" || s == "True" || s == "1") {
                out = Value::FromBool(true);
                return true;
            }
            if (s == "false" || s == "False" || s == "0") {
                out = Value::FromBool(false);
                return true;
            }
            return false;
        case ValueKind::Int: {
            int v = 0;
            if (!ParseInt(s, v)) return false;
            out = Value::FromInt(v);
            return true;
        }
        case ValueKind::Float: {
            float v = 0;
            if (!ParseFloat(s, v)) return false;
            out = Value::FromFloat(v);
            return true;
        }
        case ValueKind::Vector3: {
            float c[3];
            std::string_view rest = s;
            for (int i = 0; i < 3; ++i) {
                const size_t comma = rest.find(',');
                // A comma must follow the first two components and not the third: "1, 2" fails at
                // i = 1, "1, 2, 3, 4" at i = 2.
                if ((i < 2) == (comma == std::string_view::npos)) return false;
                if (!ParseFloat(rest.substr(0, comma), c[i])) return false;
                rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            }
            out = Value::FromVector3({c[0], c[1], c[2]});
            return true;
        }
        case ValueKind::Object:
            if (s.empty() || s == "null") {
                out = Value::FromObject(nullptr);
                return true;
            }
            return false;
        case ValueKind::None:
        case ValueKind::Boxed:
            return false;
    }
    return false;
}

bool VariableType::Parse(std::string_view text, Value& out) const {
    if (kind == ValueKind::Boxed) return parseBoxed && parseBoxed(text, out);
    if (kind == ValueKind::Int) {
        const std::string_view s = Trim(text);
        // Names match exactly, case included. Text that matches none falls through to the number
        // form, which need not be a named value.
        for (const auto& [n, v] : enumNames) {
            if (n == s) {
                out = Value::FromInt(v);
                return true;
            }
        }
    }
    return ParseKind(kind, text, out);
}

std::string VariableType::Format(const Value& v) const {
    if (kind == ValueKind::Int && v.kind() == ValueKind::Int) {
        // If two names share a number the first listed is shown; a number with no name prints as
        // digits.
        for (const auto& [n, x] : enumNames)
            if (x == v.AsInt()) return n;
    }
    return v.ToString();
}

}  // namespace eng::bt
