/*
 * Looks for missing pictures in two ways and returns the findings as lines of text.
 * CheckTableIcons reads the JSON tables and tries the path in each icon field, while
 * CheckTemplateSprites builds the pooled templates and then reads the sprite loader's list of
 * misses. Neither stops at the first problem.
 */
#include "content/ui/UIContentChecks.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Sprite.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {

namespace {

// The length test comes first because size() - 4 would wrap around on a shorter key.
// "InventoryIcon" and plain "Icon" match; "Icons" and "icon" do not.
bool IsIconField(const std::string& key) {
    return key.size() >= 4 && key.compare(key.size() - 4, 4, "Icon") == 0;
}

bool HasImage(const std::string& path) {
    return eng::Assets::Exists(path + ".png") || eng::Sprite::Load(path) != nullptr;
}

// Looks at the object's direct fields only and does not go into nested ones. A row below 0 stands
// for the table's top level and leaves the row out of the message.
void CheckObject(const nlohmann::json& obj, const std::string& file, long row,
                 std::vector<std::string>& out) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (!it.value().is_string() || !IsIconField(it.key())) continue;
        const std::string path = it.value().get<std::string>();
        if (path.empty() || HasImage(path)) continue;
        std::string where = file;
        if (row >= 0) where += ", row " + std::to_string(row);
        out.push_back(where + ", field " + it.key() + ": no " + path + " image");
    }
}

}  // namespace

std::vector<std::string> CheckTableIcons(std::string_view folder) {
    std::vector<std::string> findings;
    for (const std::string& name : eng::Assets::List(folder, ".json")) {
        const std::string file = std::string(folder) + "/" + name;
        auto text = eng::Assets::ReadText(file);
        if (!text) continue;
        // With exceptions turned off, malformed JSON gives a discarded value. That is not an
        // object, so the next line skips the file.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_object()) continue;
        CheckObject(doc, file, -1, findings);
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (!it.value().is_array()) continue;
            long row = 0;
            for (const auto& item : it.value()) {
                if (item.is_object()) CheckObject(item, file, row, findings);
                // Counts elements that are not objects too, so the reported row is the zero-based
                // index in the array.
                ++row;
            }
        }
    }
    return findings;
}

std::vector<std::string> CheckTemplateSprites() {
    for (VQObjectPoolItemType type : ObjectPoolItemTypes::All()) {
        if (eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type)))
            eng::Object::Destroy(go);
    }
    // The misses are read after the loop, since the lookups happen while the templates are built.
    std::vector<std::string> findings;
    for (const std::string& miss : eng::Sprite::LoadMisses())
        findings.push_back("sprite lookup missed " + miss);
    return findings;
}

}  // namespace cafe::content
