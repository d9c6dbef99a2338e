/*
 * Sets up a scene in which a test can put the player in any state, trigger one action and read
 * back what followed. SetUp builds the world, the camera and the player, then Wire points the
 * player's private links at the recorders, so an action runs the player's own code and ends in
 * their logs and counters. PlayerActions sets private state and calls private handlers. The box,
 * table, area and volume builders sync physics last, so a query made right after them already
 * finds the new colliders.
 */
#pragma once
// The player's action tests: the cafe-world context with small tables of its own, a hand-built
// player with a hand point, recording stand-ins for the director, the action bar and the sounds,
// and small builders of the world pieces the actions work on (boxes of stock, plate containers,
// tables, install areas and no-install volumes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/ShelfRig.h"
#include "engine/core/Layers.h"
#include "engine/events/EventBus.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Physics.h"
#include "game/characters/PlayerFixture.h"
#include "game/core/helpers/TagName.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/fx/VQPfUIEffectInformMessage.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/mechanics/VQPfInstallArea.h"
#include "game/world/mechanics/VQPfUnInstallableArea.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"
#include "world/DeskRig.h"

namespace cafe::test {

// Takes the place of the task director and keeps what the player reports to it, without running
// any tasks.
class RecordingDirector : public eng::Component, public IVQTaskMyGameMain {
public:
    struct Report {
        VQTaskType::VQTask task;
        VQInteractableType::VQType target;
    };
    // Only the task and the target are kept; the last four arguments are dropped, so tests cannot
    // check them here.
    void UserTask_ProcessComplete(VQTaskType::VQTask type, VQInteractableType::VQType target,
                                  VQInteractableType::VQRecipeType, DescriptorElement::VQStaffType,
                                  DescriptorElement::VQOrderAppServiceType, int32_t) override {
        reports.push_back({type, target});
    }
    void NotifyInteractableObjectPickedUp(VQPfInteractableObjectBase*) override { ++pickedUp; }
    void NotifyInteractableObjectDropped(VQPfInteractableObjectBase*) override { ++dropped; }
    void ShowMoneyCollectedEffectAt(eng::Vector3, float amount) override { moneyEffects.push_back(amount); }
    // Counts the reports of one task whatever their target, so a task reported twice for two
    // objects gives 2.
    int Count(VQTaskType::VQTask task) const {
        int n = 0;
        for (const Report& r : reports)
            n += r.task == task ? 1 : 0;
        return n;
    }
    std::vector<Report> reports;
    // One entry per effect, in order of arrival and without the position. Comparing the whole list
    // checks number and amounts together.
    std::vector<float> moneyEffects;
    int pickedUp = 0;
    int dropped = 0;
};

// Keeps the last list the player sent to the bar. Hiding clears it, so a test cannot mistake an
// old list for a current one; `visible` tells a hidden bar from one shown with an empty list.
class RecordingActionBar : public eng::Component, public IVQPfUIInteractableActions {
public:
    // Returned by reference so that Wire can assign the callback and the bar keeps it.
    InvokeCallback& OnInvokeInteractionType() override { return _slot; }
    void ShowInteractableButtons(const ActionEntries& actions, bool) override {
        shown = actions;
        visible = true;
    }
    void HideInteractableButtons(bool) override {
        shown.clear();
        visible = false;
    }
    ActionEntries shown;
    bool visible = false;

private:
    InvokeCallback _slot;
};

// Logs a short word for each of these sounds instead of playing it. One shared list keeps the
// order between different sounds, such as a tap followed by cash. Sounds not overridden here keep
// the behaviour of AudioManager.
class RecordingPlayerAudio : public AudioManager {
public:
    void PlaySfxPickupBox() override { log.push_back("pick-up"); }
    void PlaySfxDropBox() override { log.push_back("drop"); }
    void PlaySfxPlaceStock() override { log.push_back("place-stock"); }
    void PlaySfxHoldFurniture() override { log.push_back("hold"); }
    void PlaySfxFailedToPlaceFurniture() override { log.push_back("place-failed"); }
    void PlaySfxRepackFurniture() override { log.push_back("repack"); }
    void PlaySfxTapTrayTrash() override { log.push_back("tap-trash"); }
    void PlaySfxCashCollected() override { log.push_back("cash"); }
    std::vector<std::string> log;
};

}  // namespace cafe::test

// Reaches the private side of the player and of the objects it handles. The state setters only
// write a field: setting a target draws no outline and rebuilds no bar until the player's own code
// runs.
template <>
struct eng::Designer<struct PlayerActionsTag> {
    using P = cafe::VQPfCharacterPlayer;
    using Entries = cafe::IVQPfUIInteractableActions::ActionEntries;
    // Connects a finished player to its bar, its director and its hand point. All three must exist
    // before the call.
    static void Wire(P& p, cafe::IVQPfUIInteractableActions* bar, cafe::IVQTaskMyGameMain* director,
                     eng::Transform* hand) {
        p._uiInteractableAction = bar;
        p._parentTask = director;
        p._parentHand = hand;
        // The slot the player fills at creation, for this bar handed over later.
        const eng::Ref<P> self(&p);
        // The bar stores this callback and may outlive the player, so it holds a reference that
        // turns null and not a raw pointer. A press after the player is gone then does nothing.
        bar->OnInvokeInteractionType() =
            [self](eng::Component* button, cafe::VQInteractableType::VQInteractionType type, int32_t param) {
                if (P* player = self.Get()) player->_OnInvokeInteractionType(button, type, param);
            };
    }
    static void SetAim(P& p, cafe::VQPfUIAim* aim) { p._aim = aim; }
    static void Target(P& p, cafe::VQPfInteractableObjectBase* o) { p._currentTargetInteractable = o; }
    static void Holding(P& p, cafe::VQPfInteractableObjectBase* o) { p._currentHoldingInteractable = o; }
    static void Ghost(P& p, cafe::VQPfInteractableObjectBase* o) { p._currentInstallableFurniture = o; }
    static void Area(P& p, cafe::VQPfFurnitureInstallableArea* a) { p._currentFurnitureInstallableArea = a; }
    static void Desk(P& p, cafe::VQPfCashierDeskBase* d) { p._currentCashierDesk = d; }
    // While this flag is on, the player ignores taps.
    static void Turning(P& p, bool on) { p._simulateInputFlag = on; }
    static void Status(P& p, cafe::VQPfCharacterPlayer::VQPlayerStatus s) { p._playerStatus = s; }
    static Entries Actions(const P& p) { return p._GetCurrentAvailableInteractionActions(); }
    // No value means that taps get no list at all, which differs from an empty list.
    static std::optional<Entries> Taps(const P& p) {
        return p._GetCurrentAvailableInteractionActionsForTap();
    }
    // Enters where a press on the bar would, but with a null button.
    static void Invoke(P& p, cafe::VQInteractableType::VQInteractionType t, int32_t param = 0) {
        p._OnInvokeInteractionType(nullptr, t, param);
    }
    static void Tap(P& p, cafe::VQPfInteractableObjectBase* o) { p._OnTapObject(o); }
    // These handlers are called directly, without the action list or the bar, and their result
    // tells whether the action went through.
    static bool PickUp(P& p) { return p._HandleInteractableActionPickUp(); }
    static bool Drop(P& p) { return p._HandleInteractableActionDrop(); }
    static bool Open(P& p) { return p._HandleInteractableActionBoxOpen(); }
    static bool PlaceItem(P& p) { return p._HandleInteractableActionBoxPlaceItem(); }
    static bool Place(P& p) { return p._HandleInteractableActionPlaceFurniture(); }
    static bool Repack(P& p) { return p._HandleInteractableActionRepackFurniture(); }
    static eng::Vector3 DropForce(const P& p) { return p._GetDropForce(); }
    static bool Fits(const P& p, cafe::VQPfInteractableObjectBase* o, cafe::VQPfFurnitureInstallableArea* a) {
        return p._IsFurnitureInstallable(o, a);
    }
    static void HoldEnd(P& p, cafe::VQPfInteractableObjectBase* o) { p._OnTouchHoldEnd(o, true); }
    // Runs the ghost's placement update once, so a test can check the pose without stepping a
    // frame.
    static void Pose(P& p) { p._UpdateForPositionOfInstallableItem(); }

    static void SetArea(cafe::VQPfFurnitureInstallableArea& a,
                        cafe::VQInteractableType::VQAttachAreaType attach,
                        std::vector<cafe::VQInteractableType::VQType> types,
                        cafe::VQInteractableType::VQRotationType fixed) {
        a._attachAreaType = attach;
        a._accetableTypes = std::move(types);
        a._fixRotationTypeTo = fixed;
    }
    // Replaces the edges set before, so a second call does not add to them.
    static void SetEdges(cafe::VQPfInstallArea& area, std::vector<eng::Transform*> edges) {
        area._areaEdges.assign(edges.begin(), edges.end());
    }
    // Also makes the object rotatable. `noInstallRoot` may be null for an object without a
    // no-install volume of its own.
    static void SetPlacement(cafe::VQPfInteractableObjectBase& o, cafe::VQPfInstallArea* area,
                             eng::Transform* noInstallRoot) {
        o._installArea = area;
        o._rootUninstallableArea = noInstallRoot;
        o._isRotatable = true;
    }
    static void SetConnectedDesks(cafe::VQPfFurnitureInstallableArea& a,
                                  std::vector<cafe::VQInteractableType::VQType> d) {
        a._connectedCashierDeskType = std::move(d);
    }
    static void SetTable(cafe::VQPfTableBase& t, std::vector<cafe::VQPfTableBase::_VQChairPair> chairs) {
        t._interactableType = cafe::VQInteractableType::VQType::Table_TableAnd2Chair;
        t._allChairs = std::move(chairs);
    }
};

namespace cafe::test {

using PlayerActions = eng::Designer<PlayerActionsTag>;
using IT = VQInteractableType;
using Action = IT::VQInteractionType;
using Entry = IVQPfUIInteractableActions::ActionEntry;

// The player stands at the origin facing +Z, the main camera at its eye.
class PlayerActionsTest : public WorldTest {
protected:
    static constexpr float kEyeHeight = 1.6f;
    // SetUp gives this layer the name of the installable layer, and both FloorArea and
    // NoInstallVolume put their colliders on it. The number and the name have to stay in step.
    static constexpr int kAreaLayer = 11;

    // The hub is built with the recording sounds, which is what makes the cast in Audio() valid.
    Managers* BuildServices() override { return BuildTestHub<RecordingPlayerAudio>(); }
    // Replaces the item and recipe rows with the few these tests need, so results do not hang on
    // larger tables. An item used in a new test needs its row here.
    void AdjustTables(VQStaticDataAssets& assets) override {
        using T = IT::VQType;
        using S = IT::VQContainerSpaceType;
        // Fills the four columns the tests use and leaves the others at their defaults.
        auto row = [](T type, S space, T plate, T box) {
            VQStaticDataInventoryItemInfo::Row r;
            r.Inventory = type;
            r.SpaceType = space;
            r.PlateTypes = plate;
            r.DeliveryBox = box;
            return r;
        };
        // The space type matches the default of BeanBox, so a box built without naming one agrees
        // with the bean's row.
        assets.InventoryFood->SetRows({row(T::FoodIngredient_CoffeeBean, S::Space4x3Narrow,
                                           T::Plate_BeanShelf, T::ContainerBox_BoxItemSmall)});
        // Furniture has no plate to stand on, hence None; both pieces come in the same small
        // furniture box.
        assets.InventoryFuniture->SetRows(
            {row(T::PlateContainerBeanShelf_BeanShelf, S::Space3x3Narrow, T::None,
                 T::ContainerBox_BoxFurnitureSmall),
             row(T::Table_TableAnd2Chair, S::Space1x1, T::None, T::ContainerBox_BoxFurnitureSmall)});
        VQStaticDataRecipeInfo::Row espresso;
        espresso.RecipeType = IT::VQRecipeType::CoffeeEspresso;
        // One espresso uses one bean.
        espresso.Ingredients = {{T::FoodIngredient_CoffeeBean, 1}};
        assets.RecipeInfo->SetRows({espresso});
    }
    void SetUp() override {
        WorldTest::SetUp();
        eng::LayerMask::SetLayerName(10, TagName::LayerObstacle);
        eng::LayerMask::SetLayerName(kAreaLayer, TagName::LayerFurnitureInstallable);
        // The caches are reset after the layers are named, so a layer looked up earlier cannot
        // survive with its old answer.
        TagName::ResetCache();
        // Drops a camera remembered from an earlier test, so the one created below is found
        // instead.
        MyHelper::ResetCamera();
        eng::UIFactory::EnsureEventSystem();
        eng::GameObject::Create("Router")->AddComponent<VQPfGlobalTouchHandler>();
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>();
        cam->transform()->SetPosition({0, kEyeHeight, 0});
        // BeanBox pops its beans from the pool under this type, so the template must be registered
        // before any box is built.
        RegisterStockTemplate(VQObjectPoolItemType::VQPfInventoryItemIngredientCoffeeBean,
                              IT::VQType::FoodIngredient_CoffeeBean);
        RegisterPoolDouble<VQPfUIEffectInformMessage>(VQObjectPoolItemType::VQPfUIEffectInformMessage);
        parts = BuildTestPlayer();
        player = parts.player;
        hand = eng::GameObject::Create("ParentHand", cam->transform())->transform();
        // The hand hangs 0.35 m below and 0.75 m in front of the eye: with the camera at its
        // starting pose that is (0, 1.25, 0.75) in the world. As a child of the camera it follows
        // the view.
        hand->SetLocalPosition({0, -0.35f, 0.75f});
        auto* links = eng::GameObject::Create("Links");
        director = links->AddComponent<RecordingDirector>();
        bar = links->AddComponent<RecordingActionBar>();
        // Comes after the hand and the recorders exist; the player was built before them and has
        // no links to them until now.
        PlayerActions::Wire(*player, bar, director, hand);
        banner = eng::GameObject::Create("WhatToDo")->AddComponent<RecordingWhatToDo>();
        VQLocaleHandler::Instance();
        // A time far in the past keeps the first toast of a test from being dropped as too close
        // to one of an earlier test.
        VQPfUIEffectInformMessage::LastShownRealTime = -1000.0;
        eng::EventBus::SetRecording(true);
        // Throws away events recorded before this point, so a test does not find those of an
        // earlier one.
        eng::EventBus::ClearRecorded();
        // One frame lets the new components start before the test body uses them.
        Frame();
    }
    void TearDown() override {
        // Recording stops before the world is taken down, so the teardown leaves no events behind.
        eng::EventBus::SetRecording(false);
        WorldTest::TearDown();
    }

    RecordingPlayerAudio* Audio() const { return static_cast<RecordingPlayerAudio*>(services->Audio()); }
    ArchiveManager* Archive() const { return services->Archive(); }
    static std::string Text(const char* key) { return VQLocaleHandler::Instance()->GetLocalizedString(key); }
    // The toasts up now; a toast within 0.5 s of another is dropped, so tests let each one show.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (auto* t : eng::FindObjectsOfType<VQPfUIEffectInformMessage>())
            if (t->IsShowing()) texts.push_back(t->Message());
        // Reading has a side effect: the time of the last toast is pushed back, so the next one
        // can show at once. Two actions that both raise a toast need a call to this between them.
        VQPfUIEffectInformMessage::LastShownRealTime = -1000.0;
        return texts;
    }

    // A box with `count` beans at `position`, with its record (opened flag and child ids).
    VQPfContainerBox* BeanBox(int count, eng::Vector3 position, bool opened, uint64_t id = 2001,
                              IT::VQContainerSpaceType space = IT::VQContainerSpaceType::Space4x3Narrow) {
        // Declared outside the block, because the box is used after the scope has closed and the
        // box is awake.
        eng::GameObject* go = nullptr;
        {
            eng::BuildScope scope;  // it wakes once stamped
            go = BuildTestBox(world->Stock()->RootInteractableObject(),
                              VQObjectPoolItemType::VQPfContainerBoxItemSmall,
                              IT::VQType::ContainerBox_BoxItemSmall);
        }
        go->transform()->SetPosition(position);
        auto* box = go->GetComponent<VQPfContainerBox>();
        // The same id goes on the box and into its record below; the two are matched by it, so
        // they must not differ.
        box->SetID(id);
        box->ContainerSpace()->SetSpaceType(space);
        auto entry = std::make_shared<VQDataTypeInteractableInfo>();
        entry->ItemID = id;
        entry->SelfType = IT::VQType::ContainerBox_BoxItemSmall;
        entry->ChildType = IT::VQType::FoodIngredient_CoffeeBean;
        entry->IsOpened = opened;
        for (int i = 0; i < count; ++i) {
            auto* bean = services->ObjectPool()->PopupObject<VQPfInteractableObjectBase>(
                VQObjectPoolItemType::VQPfInventoryItemIngredientCoffeeBean, nullptr);
            bean->SetID(5001 + uint64_t(i));
            // The result is not checked, so `count` has to fit the space. A bean that found no
            // room would still be listed in the record.
            box->ContainerSpace()->TryToPushInventoryItem(bean, false);
            // Bean ids start at 5001 for every box and are the same on the bean and in the record:
            // a count of 3 gives 5001, 5002 and 5003.
            entry->PushChildID(5001 + uint64_t(i));
        }
        Cafe()->StockContainerBox().AddNewStock(entry, true);
        // The record already has its opened flag, so this brings the box itself into the same
        // state.
        if (opened) box->OpenBox(false);
        eng::Physics::SyncTransforms();
        return box;
    }

    // A one-plate bean shelf with its record, its plate at `position`.
    VQPfPlateBase* BeanShelfPlate(eng::Vector3 position, uint64_t id = 3001) {
        return BuildTestBeanShelf(world->Stock()->RootInteractableObject(), *Cafe(), nullptr, position, id);
    }

    // A floor area taking `types`, 10 x 10 m, its top at height 0: a trigger on the area layer,
    // as the cafe's areas are.
    VQPfFurnitureInstallableArea* FloorArea(std::vector<IT::VQType> types,
                                            IT::VQRotationType fixed = IT::VQRotationType::None) {
        auto* go = eng::GameObject::Create("FloorArea");
        // Inactive until SetArea has filled its fields, so the area wakes knowing its types and
        // its fixed rotation.
        go->SetActive(false);
        go->SetLayer(kAreaLayer);
        go->transform()->SetPosition({0, -0.05f, 0});
        auto* box = go->AddComponent<eng::BoxCollider>();
        // The collider is 0.1 m thick and centred at -0.05, so its top lies at -0.05 + 0.05 = 0.
        box->SetSize({10, 0.1f, 10});
        box->SetIsTrigger(true);
        auto* area = go->AddComponent<VQPfFurnitureInstallableArea>();
        PlayerActions::SetArea(*area, IT::VQAttachAreaType::Floor, std::move(types), fixed);
        go->SetActive(true);
        eng::Physics::SyncTransforms();
        return area;
    }

    // A no-install trigger volume of `size` at `center`, under `parent` when given.
    static VQPfUnInstallableArea* NoInstallVolume(eng::Vector3 center, eng::Vector3 size,
                                                  eng::Transform* parent = nullptr) {
        auto* go = eng::GameObject::Create("NoInstall", parent);
        go->SetLayer(kAreaLayer);
        // Set in world space after parenting, so `center` is a world position even under a parent,
        // and the volume moves with that parent afterwards.
        go->transform()->SetPosition(center);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        // A trigger, so the volume can be found by queries without pushing anything away.
        box->SetIsTrigger(true);
        auto* volume = go->AddComponent<VQPfUnInstallableArea>();
        eng::Physics::SyncTransforms();
        return volume;
    }

    // Four edge points at the bottom corners of a `size` footprint; their rays come down through them.
    static void AddFloorEdges(VQPfInteractableObjectBase* object, eng::Vector2 size) {
        auto* areaObject = eng::GameObject::Create("InstallArea", object->transform());
        auto* installArea = areaObject->AddComponent<VQPfInstallArea>();
        std::vector<eng::Transform*> edges;
        // The corners run around the footprint, each next to the one before, not across the
        // diagonal.
        for (eng::Vector2 c :
             {eng::Vector2{-1, -1}, eng::Vector2{-1, 1}, eng::Vector2{1, 1}, eng::Vector2{1, -1}}) {
            auto* edge = eng::GameObject::Create("Edge", areaObject->transform())->transform();
            // Half the size in each direction, with the second value going to z: a size of (0.8,
            // 0.6) puts the first corner at (-0.4, 0, -0.3).
            edge->SetLocalPosition({c.x * size.x * 0.5f, 0.f, c.y * size.y * 0.5f});
            // The edge's forward axis points straight up. Forward serves as the up hint, because a
            // hint parallel to the direction would leave the rotation undefined.
            edge->SetLocalRotation(eng::Math::LookRotation(eng::Math::Up, eng::Math::Forward));
            edges.push_back(edge);
        }
        PlayerActions::SetEdges(*installArea, edges);
        // Passes null as the no-install root, so a test that needs one has to call SetPlacement
        // again after this.
        PlayerActions::SetPlacement(*object, installArea, nullptr);
    }

    // A two-chair table with id `id` at `position`, with a carving obstacle under its root.
    VQPfTableBase* Table(eng::Vector3 position, uint64_t id) {
        auto* go = eng::GameObject::Create("Table", world->Stock()->RootInteractableObject());
        // The table stays inactive until its chairs, type and obstacles are set, so it wakes
        // complete.
        go->SetActive(false);
        go->transform()->SetPosition(position);
        AddInteractableParts(go, {0.8f, 0.75f, 0.8f}, true);
        auto* obstacles = eng::GameObject::Create("Obstacles", go->transform());
        eng::GameObject::Create("Obstacle", obstacles->transform())->AddComponent<eng::NavMeshObstacle>();
        std::vector<VQPfTableBase::_VQChairPair> pairs;
        for (int i = 0; i < 2; ++i) {
            // Chairs and food points get no position of their own and all sit at the table's
            // origin; a test that depends on where a seat is has to move them.
            auto* chairGo = eng::GameObject::Create("Chair" + std::to_string(i), go->transform());
            auto* chair = chairGo->AddComponent<VQPfTableChairBase>();
            auto* food =
                eng::GameObject::Create("FoodPoint" + std::to_string(i), go->transform())->transform();
            // The food point comes first in the pair, the chair second.
            pairs.push_back({food, chair});
        }
        auto* table = go->AddComponent<VQPfTableBase>();
        PlayerActions::SetTable(*table, std::move(pairs));
        ObjectsTestDesigner::Stamp(*table, VQObjectPoolItemType::None, IT::VQType::Table_TableAnd2Chair, true,
                                   false);
        ObjectsTestDesigner::SetObstacles(*table, obstacles->transform());
        go->SetActive(true);
        // Archive entries for the table are looked up by this id together with the chair number,
        // as the tray tests do with 1500 and chair 1. Two tables in one test need different ids.
        table->SetID(id);
        eng::Physics::SyncTransforms();
        return table;
    }

    PlayerParts parts;
    // The same player as in `parts`, kept apart for short access.
    VQPfCharacterPlayer* player = nullptr;
    eng::Transform* hand = nullptr;
    RecordingDirector* director = nullptr;
    RecordingActionBar* bar = nullptr;
    RecordingWhatToDo* banner = nullptr;
};

}  // namespace cafe::test
