/*
 * Builds the level template under a temporary inactive object, compares its settings and its stage
 * and task structure with what is expected, and destroys the copy. Problems come back as text, and
 * an empty list means none was found.
 */
#include "content/director/DirectorContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/flow/VQStageBase.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/main/VQTaskMyGameMain.h"

namespace cafe::content {

std::vector<std::string> CheckDirectorLevel() {
    std::vector<std::string> out;
    auto* holder = eng::GameObject::Create("LevelCheck");
    // Switched off before the level is created, so the copy is never active in the hierarchy while
    // it is inspected.
    holder->SetActive(false);
    eng::GameObject* go = eng::Templates::Instantiate("Levels/Level1", holder->transform());
    auto* level = go ? go->GetComponent<VQLevelMapMyGame>() : nullptr;
    if (!level) {
        out.push_back("Levels/Level1 is not a cafe level");
        // Destroying the holder takes the level beneath it along, so both exits need this call.
        eng::Object::Destroy(holder);
        return out;
    }
    if (!level->MapRoot()) out.push_back("Levels/Level1 has no map root");
    if (!level->DoesOverrideAngle()) out.push_back("Levels/Level1 does not override the light");
    if (level->IsDifficultLevel()) out.push_back("Levels/Level1 is marked difficult");
    if (!level->NavMeshData().empty())
        out.push_back("Levels/Level1 adds navigation data the city already brings");
    const auto& stages = level->Stages();
    // Null stands for a wrong count as well as an empty reference, and it carries through: no
    // stage gives no task list, which gives no director, so one message covers each case.
    VQStageBase* stage = stages.size() == 1 ? stages[0].Get() : nullptr;
    const auto* tasks = stage ? &stage->TaskList() : nullptr;
    auto* director =
        tasks && tasks->size() == 1 ? dynamic_cast<VQTaskMyGameMain*>((*tasks)[0].Get()) : nullptr;
    if (!director) {
        out.push_back("Levels/Level1 needs one stage whose one task is the director");
    } else if (director->CameraInitial() || director->CameraPlay() || director->CameraFinishAction()) {
        out.push_back("the director carries camera presets; the framework would wait for moves nobody sees");
    }
    eng::Object::Destroy(holder);
    return out;
}

}  // namespace cafe::content
