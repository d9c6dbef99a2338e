#pragma once
// Optional values out of a settings document: a missing key or a value of the wrong kind leaves
// the caller's default standing.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace eng::JsonRead {

using Json = nlohmann::json;

inline const Json* Child(const Json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

inline void String(const Json& j, const char* key, std::string& out) {
    if (const Json* v = Child(j, key); v && v->is_string()) out = v->get<std::string>();
}

// A finite number of seconds within [lowest, highest]; anything else is ignored.
inline void Seconds(const Json& j, const char* key, float& out, double lowest, double highest) {
    if (const Json* v = Child(j, key); v && v->is_number()) {
        const double d = v->get<double>();
        if (std::isfinite(d) && d >= lowest && d <= highest) out = float(d);
    }
}

}  // namespace eng::JsonRead
