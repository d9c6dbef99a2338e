#pragma once
// Small drink machines built in code for the machine tests: the machine with its tap detector and
// cup point, levers with colliders, recording cups under the cup pool types, fixture tables with
// the drink recipes, and a clock of frames to time each step.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"
#include "game/world/objects/VQPfCustomerCupBase.h"
#include "world/WorldFixture.h"

namespace cafe::test {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;

// A cup that remembers what the machine told it.
class RecordingCup : public VQPfCustomerCupBase {
public:
    void SetFillAmount(float fill) override {
        _fillAmount = fill;
        fills.push_back(fill);
    }
    void NotifyRecipe(VQRecipeType recipe) override { _currentRecipe = recipe; }
    void DestroySelf(float, float) override {
        ++returns;
        ReturnToPoolOrDestroy(this);
    }
    void CleanupObjectPool() override {
        fills.clear();
        _fillAmount = 0;
        _currentRecipe = VQRecipeType::None;
    }
    std::vector<float> fills;
    int returns = 0;
};

// The desk's side of ingredient use.
class ConsumptionLog : public eng::Component {
public:
    void Consume(VQType type, int count) { used.emplace_back(type, count); }
    std::vector<std::pair<VQType, int>> used;
};

// True when the interactable base runs the creation hook by itself.
bool InteractableBaseRunsCreationHook();

// Registers recording cups with a collider under the six cup pool types.
void RegisterRecordingCups();

// Recipe rows (ingredient lists) and cafe options the machine tests use.
VQStaticDataAssets MachineTables();

// An object with a kinematic body and a box collider (what makes an interactable come alive).
eng::GameObject* MakeBody(const std::string& name, eng::Transform* parent, eng::Vector3 localPosition);

// Runs the creation hooks that a finished interactable base runs by itself.
void Wake(VQPfInteractableObjectBase* object);

// Steps frames until `done` holds or `limit` seconds pass; answers the seconds stepped.
float StepUntil(const std::function<bool()>& done, float limit = 20.f);

}  // namespace cafe::test
