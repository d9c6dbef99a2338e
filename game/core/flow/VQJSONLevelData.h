#pragma once
// The data record that goes with a level object; only the difficulty is stored.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQJSONLevelData {
public:
    DescriptorElement::VQLevelDifficulty LevelDifficulty = DescriptorElement::VQLevelDifficulty::Normal;

    // Null for missing, empty or malformed data.
    static std::shared_ptr<VQJSONLevelData> LoadFromJsonData(std::span<const uint8_t> bytes);
    static std::shared_ptr<VQJSONLevelData> LoadFromJsonText(const std::string& text);
    static std::shared_ptr<VQJSONLevelData> LoadFromJsonFile(const std::string& filePath);
    static bool SaveToJsonFile(const std::string& filePath, const std::string& jsonData);
    std::string ObjectToJSON() const;
    std::shared_ptr<VQJSONLevelData> JsonToObject(const std::string& jsonData) const {
        return LoadFromJsonText(jsonData);
    }

    int GetRealLevelIndex() const { return _realLevelIndex; }
    void SetRealLevelIndex(int index) { _realLevelIndex = index; }

private:
    int32_t _realLevelIndex = 0;
};

}  // namespace cafe
