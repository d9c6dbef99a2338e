/*
 * Looks for broken core content and describes each problem in a line of text, going on after a
 * problem so that one run lists as many as it can. The template check builds a copy of each
 * template and compares it with what ObjectPoolItemTypes says about its type, while the controller
 * check only reads a play controller that is already built. Both return their findings without
 * logging them; passing the list to ReportContentFindings does that. An empty list means nothing
 * was found.
 */
#include "content/CoreContentChecks.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/core/ControllerGame.h"
#include "game/core/ObjectPoolItemType.h"
#include "game/core/VQJSONLevelData.h"
#include "game/core/VQLevelMapBase.h"
#include "game/core/VQObjectPoolItemBase.h"

namespace cafe::content {

std::vector<std::string> CheckCoreTemplates() {
    std::vector<std::string> out;
    // Built under an inactive holder so no creation callback runs while looking.
    auto* holder = eng::GameObject::Create("ContentCheck");
    // Has to come before the first Instantiate, or the copies would be made under an active
    // parent.
    holder->SetActive(false);
    for (VQObjectPoolItemType type : ObjectPoolItemTypes::All()) {
        const std::string path = ObjectPoolItemTypes::PathOf(type);
        const std::string number = std::to_string(int(type));
        if (!eng::Templates::Exists(path)) {
            out.push_back("missing pool template " + path + " (" + number + ")");
            // Without a template there is nothing to build, so the other tests are skipped for
            // this type and the loop goes on with the next.
            continue;
        }
        eng::GameObject* go = eng::Templates::Instantiate(path, holder->transform());
        // A failed Instantiate leaves item null too, so it is reported below as a missing
        // component.
        auto* item = go ? go->GetComponent<VQObjectPoolItemBase>() : nullptr;
        if (!item) {
            out.push_back("pool template " + path + " has no pooled-object component");
        } else if (item->ObjectItemType() != type) {
            // The tests form one chain, so a template gives at most one finding: a wrong stamp
            // hides a wrong name until the stamp is put right.
            out.push_back("pool template " + path + " is stamped " +
                          std::to_string(int(item->ObjectItemType())) + " instead of " + number);
        } else if (go->name() != ObjectPoolItemTypes::NameOf(type)) {
            out.push_back("pool template " + path + " is named \"" + go->name() + "\"");
        }
        // Each copy goes before the next type is built, so they do not pile up under the holder.
        if (go) eng::Object::Destroy(go);
    }
    if (!eng::Templates::Exists("Levels/Level1")) {
        out.push_back("missing level template Levels/Level1");
    } else if (eng::GameObject* level = eng::Templates::Instantiate("Levels/Level1", holder->transform())) {
        if (!level->GetComponent<VQLevelMapBase>()) out.push_back("Levels/Level1 has no level component");
    }
    const char* dataPath = "LevelAssetData/LevelAsset_1";
    auto text = eng::Resources::LoadText(dataPath);
    if (!text) {
        out.push_back(std::string("missing level data ") + dataPath + ".json");
    } else if (!VQJSONLevelData::LoadFromJsonText(*text)) {
        out.push_back(std::string("level data ") + dataPath + ".json does not parse");
    }
    // The level copy is not destroyed by itself; it hangs under the holder.
    eng::Object::Destroy(holder);
    return out;
}

std::vector<std::string> CheckPlayController(const ControllerGame& game) {
    std::vector<std::string> out;
    if (!game.CreationHookRan())
        out.push_back(
            "play controller lacks a light, camera component, map root, UI controller or ParentHand");
    // The reverse of the other tests: here a pointer that is set is the problem.
    if (eng::GameObject* test = game.TestLevel())
        out.push_back("play controller has the test level \"" + test->name() + "\" set");
    const ControllerUI* ui = game.UI();
    if (!ui) {
        out.push_back("play controller has no UI controller");
        // The menus are read through this pointer, so the check ends here and returns what it has
        // so far.
        return out;
    }
    // Separate tests, not a chain: a controller without HUD and fail menu gives two findings.
    if (!ui->MenuMain()) out.push_back("UI controller lacks its main menu");
    if (!ui->MenuPlaying()) out.push_back("UI controller lacks its HUD");
    if (!ui->MenuPlayResultSuccess()) out.push_back("UI controller lacks its success menu");
    if (!ui->MenuPlayResultFail()) out.push_back("UI controller lacks its fail menu");
    return out;
}

int ReportContentFindings(const std::vector<std::string>& findings) {
    for (const auto& f : findings)
        eng::Log::Warning("[Content] " + f);
    return int(findings.size());
}

}  // namespace cafe::content
