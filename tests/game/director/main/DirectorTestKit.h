/*
 * Builds a playable level out of real game classes and replaces its outer edges with recorders
 * whose public fields the tests read. BuildController, BuildLevel and StartLevel are meant to run
 * in that order, since the level receives the controller only if it exists by then. The templates
 * registered in SetUp create the city, the player and the cards when their pool path is asked for,
 * and each new card adds itself to the fixture's list. Reload swaps the level and its director but
 * keeps the controller, the HUD and the saved records.
 */
#pragma once
// A cafe level built the way the content builds it, its director recording its task reports, a
// play controller with a recording HUD, and stand-ins for the city, the player and the intro
// cards under their pool paths. The world hub, services and save folder come from WorldTest.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CharacterController.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/ControllerUI.h"
#include "game/core/flow/GameState.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/framework/VQStageMyGame.h"
#include "game/director/links/IVQPfUIInitialIntroductionScreen.h"
#include "game/director/links/IVQPfUIInitialIntroductionTaskScreen.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCity.h"
#include "world/WorldFixture.h"

namespace cafe::test {

// Keeps the parts of a report that tests compare; recipe, service and extra are passed on to the
// base class but not recorded.
struct TaskReport {
    VQTaskType::VQTask type;
    VQInteractableType::VQType target;
    DescriptorElement::VQStaffType staff;
};

class RecordingDirector : public VQTaskMyGameMain {
public:
    // The report is stored before it is passed on, so it is on record even when handling it
    // changes the current task. With passReports off it stops here and the chain does not advance,
    // which lets a test count reports without side effects.
    void UserTask_ProcessComplete(VQTaskType::VQTask type, VQType target, VQRecipeType recipe, VQStaffType staff,
                                  DescriptorElement::VQOrderAppServiceType service, int32_t extra) override {
        reports.push_back({type, target, staff});
        if (passReports) VQTaskMyGameMain::UserTask_ProcessComplete(type, target, recipe, staff, service, extra);
    }
    // Matches on the type alone, whatever the target or staff. The list is not cleared between
    // calls, so the result covers this director's whole life; after Reload a new director starts
    // again from zero.
    int CountOf(VQTaskType::VQTask type) const {
        int n = 0;
        for (const TaskReport& r : reports)
            n += r.type == type ? 1 : 0;
        return n;
    }
    std::vector<TaskReport> reports;
    // Set to let the reports reach the real task chain as well.
    bool passReports = false;
};

// The callback getters return references to the public fields, so game code assigns its handlers
// straight into them. A test checks the wiring by converting a field to bool, or plays a button
// press by calling it.
class RecordingHUD : public eng::Component, public IVQPfUIMenuPlaying {
public:
    ButtonCallback& OnButtonLaunchOrderApp() override { return launch; }
    EnergyGuideCallback& OnShowGuideForNotEnoughEnergy() override { return guide; }
    SkinEventCallback& OnButtonSpecialSkinEvent() override { return skin; }
    SkinEventCallback& OnButtonSpecialSkinEventTimeComplete() override { return skinTime; }
    ButtonCallback& OnButtonAddMoney() override { return money; }
    ButtonCallback& OnButtonAddEnergy() override { return energy; }
    void ShowAllUI(bool show) override { shownAll = show; }
    void GameTip_SetCurrentTip(VQGameTipType::VQTipType tip) override { tips.push_back(tip); }
    void GameTip_RemoveTip(VQGameTipType::VQTipType) override {}
    void GameTip_RemoveAllTips() override {}
    eng::Component* UIMoney() const override { return nullptr; }
    eng::Component* UIGem() const override { return nullptr; }
    eng::Component* UIEnergy() const override { return energyCounter; }
    eng::Component* ButtonPhoneForOrder() const override { return nullptr; }
    eng::Component* ButtonSpecialSkinEvent() const override { return nullptr; }
    eng::Vector3 MoneyIconPosition() const override { return eng::Vector3{0}; }
    bool HasNextTask() const override { return true; }
    void NextTask_Show(bool show) override { nextTaskShown = show; }
    void NextTask_SetCurrentTaskIndex(int index) override { nextTaskIndex = index; }
    void NextTask_RefreshUI() override { ++nextTaskRefreshes; }
    // A fixed position that reappears in RecordingIntroCard::panelPosition when the task card is
    // shown.
    std::optional<eng::Vector3> NextTask_GetPosition() const override { return eng::Vector3{300, 900, 0}; }
    void OrderApp_ShowButton(bool show) override { phoneShown = show; }
    eng::Vector3 OrderApp_GetButtonPos() const override { return eng::Vector3{0}; }
    // Counted rather than stored as a flag, so a test can tell one hint from two.
    void CurrentOrder_TryToShowTutorialHandClick() override { ++speedUpHands; }
    void SpecialSkinEvent_ShowButton(bool) override {}
    void SpecialSkinEvent_SetEventStartTime(eng::DateTime, double) override {}
    bool SpecialSkinEvent_IsVisible() const override { return false; }
    void SpecialSkinEvent_SetProgress(float, bool, bool) override {}
    void SpecialSkinEvent_ShowBadge(bool) override {}
    void DayAndTime_CafeLevel_Refresh(bool, float) override {}
    void DayAndTime_CafeLevel_SetFull(bool, float) override {}

    ButtonCallback launch, money, energy;
    EnergyGuideCallback guide;
    SkinEventCallback skin, skinTime;
    bool shownAll = false;
    // Empty means the call never came, which differs from a call with false.
    std::optional<bool> nextTaskShown;
    std::optional<bool> phoneShown;
    // Starts at -1 because 0 is a valid task index.
    int nextTaskIndex = -1;
    int nextTaskRefreshes = 0;
    int speedUpHands = 0;
    std::vector<VQGameTipType::VQTipType> tips;
    eng::Component* energyCounter = nullptr;
};

// An intro card that stays open until the test closes it.
class RecordingIntroCard : public VQObjectPoolItemBase,
                           public IVQPfUIInitialIntroductionScreen,
                           public IVQPfUIInitialIntroductionTaskScreen {
public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    // Ignores both arguments and asks for destruction directly, so no delay has to be waited out.
    void DestroySelf(float, float) override { eng::Object::Destroy(gameObject()); }
    // One class plays both cards. This overload leaves panelPosition empty and the other fills it,
    // so the field also shows which of the two was called.
    void ShowScreen(std::function<void()> onExit) override {
        shown = true;
        exit = std::move(onExit);
    }
    void ShowScreen(eng::Vector3 panel, std::function<void()> onExit) override {
        shown = true;
        panelPosition = panel;
        exit = std::move(onExit);
    }
    void Close() {
        // The callback runs before the object is destroyed, so it never sees a card already on its
        // way out. A card that was never shown has no callback and is simply destroyed.
        if (exit) exit();
        DestroySelf(0, 0);
    }
    bool shown = false;
    std::optional<eng::Vector3> panelPosition;
    std::function<void()> exit;
};

}  // namespace cafe::test

// Needs no definition, as it serves only to give this kit its own specialisation of eng::Designer,
// apart from other kits that use another tag.
struct DirectorTestTag;

// Sets by hand the fields that content would normally fill in. The game classes have to let
// eng::Designer reach these fields, so renaming one of them breaks this block at compile time.
template <>
struct eng::Designer<DirectorTestTag> {
    static void SetLevel(cafe::VQLevelMapMyGame& level, eng::Transform* mapRoot, cafe::VQStageBase* stage) {
        level._mapRoot = mapRoot;
        // Replaces the whole list, so the level has exactly one stage; SetStage does the same with
        // the stage's tasks.
        level._stages = {eng::Ref<cafe::VQStageBase>(stage)};
    }
    static void SetStage(cafe::VQStageBase& stage, cafe::VQTaskBase* task) {
        stage._taskList = {eng::Ref<cafe::VQTaskBase>(task)};
    }
    static void SetMenus(cafe::ControllerUI& ui, eng::GameObject* playing) { ui._menuPlaying = playing; }
    static void SetPlayerControls(cafe::VQPfCharacterPlayer& player,
                                  cafe::VQPfUIInputHandlerSimulator* controls) {
        player._inputSimulator = controls;
    }
    // Both intro cards share one class, so this stamp is what tells them apart when a test looks
    // one up by type.
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
};

namespace cafe::test {

class DirectorTest : public WorldTest {
protected:
    using D = eng::Designer<DirectorTestTag>;
    using T = VQInteractableType::VQType;
    using S = VQInteractableType::VQContainerSpaceType;

    // Beans pack nine to a box and lie on bean-shelf plates.
    static constexpr int kBeansPerBox = 9;

    // Gives the food table a single row, for coffee beans. The box size is not written into the
    // row, so kBeansPerBox has to be kept in step by hand if the space type changes.
    void AdjustTables(VQStaticDataAssets& assets) override {
        VQStaticDataInventoryItemInfo::Row beans;
        beans.Inventory = T::FoodIngredient_CoffeeBean;
        beans.SpaceType = S::Space3x3Narrow;
        beans.PlateTypes = T::Plate_BeanShelf;
        beans.DeliveryBox = T::ContainerBox_BoxItemSmall;
        assets.InventoryFood->SetRows({beans});
    }

    // The base fixture comes first, then the game state is reset, since that state lives outside
    // the fixture and could carry over from an earlier test. Templates are registered last but
    // still before any level is built, as the level's objects are created through them.
    void SetUp() override {
        WorldTest::SetUp();
        GameState::ResetAll();
        // Read once, here, so a derived fixture that wants no city has to clear the flag before
        // calling this SetUp, for example in its constructor.
        if (withCity) RegisterCity();
        RegisterPlayer();
        RegisterIntroCards();
    }
    void TearDown() override {
        GameState::ResetAll();
        WorldTest::TearDown();
    }

    static void RegisterCity() {
        // The factory does not run at registration; it builds a fresh object under the given
        // parent each time the path is instantiated.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1),
                                 [](eng::Transform* parent) {
                                     auto* go = eng::GameObject::Create("VQPfCity1", parent);
                                     go->AddComponent<VQPfCity>();
                                     return go;
                                 });
    }
    static void RegisterPlayer() {
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfMainCharacter1),
                                 [](eng::Transform* parent) {
                                     auto* go = eng::GameObject::Create("VQPfMainCharacter1", parent);
                                     // The character controller and the controls child are made
                                     // before the player component, and the controls are then
                                     // handed to it. InputOn depends on that link, because a
                                     // player without controls counts as input off.
                                     go->AddComponent<eng::CharacterController>();
                                     auto* controls = eng::GameObject::Create("Controls", go->transform())
                                                          ->AddComponent<VQPfUIInputHandlerSimulator>();
                                     auto* player = go->AddComponent<VQPfCharacterPlayer>();
                                     D::SetPlayerControls(*player, controls);
                                     return go;
                                 });
    }
    void RegisterIntroCards() {
        for (VQObjectPoolItemType type : {VQObjectPoolItemType::VQPfUIInitialIntroductionScreen,
                                          VQObjectPoolItemType::VQPfUIInitialIntroductionTaskScreen}) {
            // The type is captured by value because the loop variable is gone when the factory
            // runs. Capturing this ties the factory to the current fixture, whose list it appends
            // to, so it must not be run after the fixture is destroyed.
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [this, type](eng::Transform* parent) {
                auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(type), parent);
                auto* card = go->AddComponent<RecordingIntroCard>();
                D::Stamp(*card, type);
                cards.emplace_back(card);
                return go;
            });
        }
    }

    // The play controller with a recording HUD on its Playing menu.
    void BuildController() {
        auto* go = eng::GameObject::Create("Controller");
        // Kept inactive until the menu is assigned and both controllers are in place, so that code
        // run on activation does not meet a half-built object.
        go->SetActive(false);
        auto* menu = eng::GameObject::Create("VQPfUIMenuPlaying", go->transform());
        hud = menu->AddComponent<RecordingHUD>();
        auto* ui = go->AddComponent<ControllerUI>();
        D::SetMenus(*ui, menu);
        controller = go->AddComponent<ControllerGame>();
        go->SetActive(true);
    }

    // The level as the content shapes it, under a map root of its own.
    RecordingDirector* BuildLevel() {
        // Stays open until the function returns, by which time the stage, task, map root and
        // controller have all been set.
        eng::BuildScope scope;
        auto* root = eng::GameObject::Create("Level1");
        level = root->AddComponent<VQLevelMapMyGame>();
        auto* mapRoot = eng::GameObject::Create("MapRoot", root->transform());
        auto* stageObject = eng::GameObject::Create("Stage1", root->transform());
        auto* stage = stageObject->AddComponent<VQStageMyGame>();
        director =
            eng::GameObject::Create("Director", stageObject->transform())->AddComponent<RecordingDirector>();
        D::SetStage(*stage, director);
        D::SetLevel(*level, mapRoot->transform(), stage);
        // With no controller the level is left unconnected, which is how a test gets a broken
        // chain between director and HUD.
        if (controller) level->SetController(controller);
        return director;
    }

    // Prepares and starts the level as the play controller does, then runs the frames.
    void StartLevel(int frames = 12) {
        // Preparation and the state change both come before the routine begins. Nothing here waits
        // for the routine to end, so the frame count has to be large enough for what the test
        // expects; the start tests use 30 when cards should appear and 20 when none should.
        level->PrepareLevel();
        GameState::SetGameState(GameState::State::BeforePlaying);
        level->StartRoutine(level->CoroutineStartLevel());
        Frames(frames);
    }

    // The scene reload of a day's end: the level goes, a fresh one starts from the records.
    void Reload(int frames = 12) {
        eng::Object::Destroy(level->gameObject());
        // Old cards are dropped so that later lookups find only those of the new start. The frame
        // that follows runs before the next level is built, and BuildLevel then overwrites the
        // level and director pointers; pointers a test saved earlier are no longer valid.
        cards.clear();
        Frame();
        BuildLevel();
        StartLevel(frames);
    }

    // Also false when the director, the player or its controls are missing, so a false result
    // alone does not prove that input was switched off.
    bool InputOn() const {
        VQPfCharacterPlayer* p = director ? director->MainCharacter() : nullptr;
        return p && p->InputSimulator() && p->InputSimulator()->GetEnabled();
    }

    bool withCity = true;
    ControllerGame* controller = nullptr;
    RecordingHUD* hud = nullptr;
    VQLevelMapMyGame* level = nullptr;
    RecordingDirector* director = nullptr;
    std::vector<eng::Ref<RecordingIntroCard>> cards;
};

}  // namespace cafe::test
