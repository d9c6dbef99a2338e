// "Levels/Level1": the cafe level. The city brings its own navigation mesh, so the level adds none;
// the director carries no camera presets, since the framework would wait for moves nobody sees.
#include "content/director/DirectorContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/framework/VQStageMyGame.h"
#include "game/director/main/VQTaskMyGameMain.h"

template <>
struct eng::Designer<struct DirectorLevelTag> {
    static void SetLevel(cafe::VQLevelMapMyGame& level, eng::Transform* mapRoot, eng::Transform* successRoot,
                         cafe::VQStageBase* stage) {
        level._mapRoot = mapRoot;
        level._successEffectPositionRoot = successRoot;
        level._stages = {eng::Ref<cafe::VQStageBase>(stage)};
        level._navMeshData.clear();
        level._overrideLight = true;
        level._directionalLightAngle = {60, -40, 60};
        level._isDifficultLevel = false;
    }
    static void SetStage(cafe::VQStageBase& stage, cafe::VQTaskBase* task) {
        stage._taskList = {eng::Ref<cafe::VQTaskBase>(task)};
    }
    static void SetDirector(cafe::VQTaskMyGameMain& director, std::vector<eng::Ref<eng::Transform>> points) {
        director._posSuccessEffect = std::move(points);
    }
};

namespace cafe::content {

namespace {

using D = eng::Designer<DirectorLevelTag>;

// A fan of points in front of the cafe's door, where a success burst would read from the start.
constexpr eng::Vector3 kSuccessPoints[] = {
    {-2.0f, 1.5f, 3.0f}, {-1.0f, 2.2f, 3.5f}, {0.0f, 2.6f, 3.8f}, {1.0f, 2.2f, 3.5f}, {2.0f, 1.5f, 3.0f},
};

eng::GameObject* BuildLevel1(eng::Transform* parent) {
    auto* root = eng::GameObject::Create("Level1", parent);
    auto* level = root->AddComponent<VQLevelMapMyGame>();
    auto* mapRoot = eng::GameObject::Create("MapRoot", root->transform());
    auto* successRoot = eng::GameObject::Create("SuccessEffectPositions", root->transform());
    std::vector<eng::Ref<eng::Transform>> points;
    int n = 0;
    for (const eng::Vector3& p : kSuccessPoints) {
        auto* point = eng::GameObject::Create("SuccessPoint" + std::to_string(++n), successRoot->transform());
        point->transform()->SetLocalPosition(p);
        points.emplace_back(point->transform());
    }
    auto* stageObject = eng::GameObject::Create("Stage1", root->transform());
    auto* stage = stageObject->AddComponent<VQStageMyGame>();
    auto* director = eng::GameObject::Create("VQTaskMyGameMain", stageObject->transform())
                         ->AddComponent<VQTaskMyGameMain>();
    D::SetDirector(*director, std::move(points));
    D::SetStage(*stage, director);
    D::SetLevel(*level, mapRoot->transform(), successRoot->transform(), stage);
    return root;
}

}  // namespace

void RegisterDirectorContent() {
    eng::Templates::Register("Levels/Level1", BuildLevel1);
}

}  // namespace cafe::content
