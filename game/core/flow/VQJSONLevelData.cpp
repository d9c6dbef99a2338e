/*
 * Reads and writes the level record as a JSON object with one key. The byte and file loaders both
 * end in LoadFromJsonText, so its checks hold for each source.
 */
#include "game/core/flow/VQJSONLevelData.h"

#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"

namespace cafe {

std::shared_ptr<VQJSONLevelData> VQJSONLevelData::LoadFromJsonText(const std::string& text) {
    if (text.empty()) return nullptr;
    // The last argument turns exceptions off; malformed text gives a discarded value, tested next.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return nullptr;
    auto data = std::make_shared<VQJSONLevelData>();
    auto it = doc.find("LevelDifficulty");
    // A missing or non-integer value, such as "1" in quotes or 1.0, keeps the default difficulty.
    if (it != doc.end() && it->is_number_integer()) {
        data->LevelDifficulty = DescriptorElement::VQLevelDifficulty(it->get<int32_t>());
    }
    return data;
}

std::shared_ptr<VQJSONLevelData> VQJSONLevelData::LoadFromJsonData(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    return LoadFromJsonText(std::string(bytes.begin(), bytes.end()));
}

std::shared_ptr<VQJSONLevelData> VQJSONLevelData::LoadFromJsonFile(const std::string& filePath) {
    auto text = eng::FileUtil::ReadAllText(filePath);
    if (!text) return nullptr;
    return LoadFromJsonText(*text);
}

bool VQJSONLevelData::SaveToJsonFile(const std::string& filePath, const std::string& jsonData) {
    return eng::FileUtil::WriteAllTextAtomic(filePath, jsonData);
}

std::string VQJSONLevelData::ObjectToJSON() const {
    nlohmann::ordered_json doc;
    // The key must match the one LoadFromJsonText looks up, or saved data would load with the
    // default.
    doc["LevelDifficulty"] = int32_t(LevelDifficulty);
    return doc.dump();
}

}  // namespace cafe
