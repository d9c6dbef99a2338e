#pragma once
// Typed access to the preferences store under the kit's composed keys (prefix + key + version).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace cafe::Pellmark {

class ADataManager {
public:
    static constexpr int32_t _version = 1;
    static constexpr const char* _prefix = "";

    static std::string GetKey(const std::string& key) { return _prefix + key + std::to_string(_version); }
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Every preference of the application, the install id too.
    static void DeleteAll();
    static void ForceSave();
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static void SetInt(const std::string& key, int32_t value);
    // Stored as 1 or 0; anything but 1 reads false.
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);

    // The stored JSON text read as T; text that does not parse as T reads as the default text.
    template <class T>
    static T GetObject(const std::string& key, const std::string& defaultJson) {
        T out{};
        if (Read(GetString(key, defaultJson), out)) return out;
        Read(defaultJson, out);
        return out;
    }
    template <class T>
    static void SetObject(const std::string& key, const T& value) {
        SetString(key, nlohmann::json(value).dump());
    }

private:
    template <class T>
    static bool Read(const std::string& text, T& out) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded()) return false;
        try {
            out = j.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
};

}  // namespace cafe::Pellmark
