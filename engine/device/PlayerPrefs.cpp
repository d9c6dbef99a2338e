/*
 * Holds the preferences as one JSON object in memory, loaded on first use and written back only by
 * Save. Getters look values up through Entry and setters store them through Put; both reach the
 * data through Values, which does the lazy load. Each change sets a dirty flag, and changes not
 * yet saved are lost when the path is set or the store reloaded.
 */
#include "engine/device/PlayerPrefs.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/io/FileUtil.h"

namespace eng {

namespace {

// Each value is stored as {"i": n}, {"f": x} or {"s": "text"}, so kinds survive the round trip.
struct State {
    std::optional<std::filesystem::path> path;
    bool loaded = false;
    bool dirty = false;
    nlohmann::json values = nlohmann::json::object();
};

State& S() {
    static State s;
    return s;
}

std::filesystem::path PathNow() {
    State& s = S();
    if (!s.path) s.path = DataFolder::Path() / PlayerPrefs::kFileName;
    return *s.path;
}

nlohmann::json& Values() {
    State& s = S();
    if (!s.loaded) {
        // Set before the read, so a missing or corrupt file is tried once and then counts as an
        // empty store.
        s.loaded = true;
        s.values = nlohmann::json::object();
        if (auto text = FileUtil::ReadAllText(PathNow())) {
            auto doc = nlohmann::json::parse(*text, nullptr, false);
            if (!doc.is_discarded() && doc.is_object()) s.values = std::move(doc);
        }
    }
    return s.values;
}

// Returns null when the key is absent or holds another kind. The pointer leads into the store
// itself, so it must not be kept across a change.
const nlohmann::json* Entry(std::string_view key, const char* kind) {
    auto& v = Values();
    auto it = v.find(std::string(key));
    if (it == v.end() || !it->is_object()) return nullptr;
    auto k = it->find(kind);
    if (k == it->end()) return nullptr;
    return &*k;
}

void Put(std::string_view key, const char* kind, nlohmann::json value) {
    nlohmann::json entry = nlohmann::json::object();
    entry[kind] = std::move(value);
    // Replaces the whole entry, so a key has one kind at a time: after SetString, GetInt on that
    // key gives its default.
    Values()[std::string(key)] = std::move(entry);
    S().dirty = true;
}

}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const auto* e = Entry(key, "i");
    if (!e || !e->is_number_integer()) return defaultValue;
    int64_t v = e->get<int64_t>();
    // The file can hold integers wider than int32: 3000000000 is above 2147483647 and gives the
    // default, not a wrapped number.
    if (v < INT32_MIN || v > INT32_MAX) return defaultValue;
    return int32_t(v);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Put(key, "i", value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* e = Entry(key, "f");
    if (!e || !e->is_number()) return defaultValue;
    return e->get<float>();
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; such a value is stored as text-less null and reads as default.
    if (!std::isfinite(value)) {
        Put(key, "f", nullptr);
        return;
    }
    Put(key, "f", value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* e = Entry(key, "s");
    if (!e || !e->is_string()) return std::string(defaultValue);
    return e->get<std::string>();
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, "s", std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Values().contains(std::string(key));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    // Values() loads the file and marks it loaded before the assignment; otherwise a later read
    // would bring the old entries back.
    Values() = nlohmann::json::object();
    S().dirty = true;
}

bool PlayerPrefs::Save() {
    Values();
    State& s = S();
    if (!s.dirty) return true;
    // The replace handler swaps invalid UTF-8 for a substitute character, where dump would
    // otherwise throw.
    std::string text = s.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!FileUtil::WriteAllTextAtomic(PathNow(), text)) return false;
    // Cleared only after a successful write, so a failed Save can be retried.
    s.dirty = false;
    return true;
}

void PlayerPrefs::SetFilePath(std::filesystem::path path) {
    State& s = S();
    s = State{};
    s.path = std::move(path);
}

std::filesystem::path PlayerPrefs::FilePath() {
    return PathNow();
}

void PlayerPrefs::Reload() {
    State& s = S();
    auto path = s.path;
    s = State{};
    s.path = path;
}

}  // namespace eng
