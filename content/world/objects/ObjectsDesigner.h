/*
 * Writes and reads private fields of the world-object components so that template builders can
 * wire them up. It is a specialization of the engine's Designer template with static functions and
 * no state of its own, and it compiles only while the game classes grant it friendship. A builder
 * creates objects and components first, then passes them to the setters here. The setters assign
 * what they get without checking it, and a second call replaces the values of the first.
 */
#pragma once
// Designer access for the world-object templates: the values a designer sets on the objects'
// components, which the game keeps private.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/mechanics/VQPfInstallArea.h"
#include "game/world/mechanics/VQRotatingDoor.h"
#include "game/world/objects/VQPfADContainerBox.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/objects/VQPfCustomerCupCoffee.h"
#include "game/world/objects/VQPfCustomerCupJuice.h"
#include "game/world/objects/VQPfCustomerCupSmoothie.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/shelves/VQPfPriceTag.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"

// The specialization has to sit outside namespace cafe, because C++ allows it only in a namespace
// that encloses eng's template. Naming WorldObjectsTag here also declares it, in the global
// namespace; as a mere label it needs no definition.
template <>
struct eng::Designer<struct WorldObjectsTag> {
    using IT = cafe::VQInteractableType;

    // The pool item and the interactable type are separate values and need not match one to one:
    // the two coffee cups, with and without a lid, have different items but share the type
    // CustomerCupCoffee.
    static void Stamp(cafe::VQPfInteractableObjectBase& o, cafe::VQObjectPoolItemType item, IT::VQType type) {
        o._objectItemType = item;
        o._interactableType = type;
    }
    // The collider and gravity state given at creation and after every clean-up.
    static void SetFlags(cafe::VQPfInteractableObjectBase& o, bool interactable, bool gravity) {
        o._setInteractableAtAwake = interactable;
        o._setEnableGravityAtAwake = gravity;
    }
    // All five values are written on each call, so a caller that wants to change one has to pass
    // the other four again.
    static void SetPlacement(cafe::VQPfInteractableObjectBase& o, bool rotatable,
                             cafe::VQCustomerWaitLine* waitLine, cafe::VQPfInstallArea* area,
                             eng::Transform* obstacles, eng::Transform* noInstall) {
        o._isRotatable = rotatable;
        o._waitLine = waitLine;
        o._installArea = area;
        o._rootNavMeshObstacles = obstacles;
        o._rootUninstallableArea = noInstall;
    }
    // Closed comes before opened; both are plain floats, so the compiler accepts them swapped.
    static void SetDoor(cafe::VQRotatingDoor& door, eng::Transform* root,
                        cafe::VQRotatingDoor::VQRotateAxis axis, float closed, float opened) {
        door._doorRoot = root;
        door._rotateAxis = axis;
        door._angleClosed = closed;
        door._angleOpened = opened;
    }
    static void SetSpace(cafe::VQPfContainerSpace& space, eng::Transform* pivot, eng::Vector3 offset) {
        space._pivot = pivot;
        space._localOffset = offset;
    }
    // Left comes before right, and both have the same type, so a swap compiles. HasBothFlaps reads
    // the two fields written here.
    static void SetBox(cafe::VQPfContainerBox& box, cafe::VQPfContainerSpace* space,
                       cafe::VQRotatingDoor* left, cafe::VQRotatingDoor* right, eng::Transform* center) {
        box._containerSpace = space;
        box._leftDoor = left;
        box._doorRight = right;
        box._centerPoint = center;
    }
    // Tells only that both pointers are set, not that the doors have a root or angles.
    static bool HasBothFlaps(const cafe::VQPfContainerBox& box) { return box._leftDoor && box._doorRight; }
    static void SetPriceTag(cafe::VQPfPriceTag& tag, cafe::VQPfInteractableObjectBase* owner,
                            eng::WorldText* front, eng::WorldText* rear) {
        tag._connectedContainer = owner;
        tag._textPriceFront = front;
        tag._textPriceRear = rear;
    }
    static void SetPlate(cafe::VQPfPlateBase& plate, cafe::VQPfContainerSpace* space,
                         cafe::VQPfPriceTag* tag) {
        plate._containerSpace = space;
        plate._priceTag = tag;
    }
    // Copies the pointers in the given order, null entries included, and drops the earlier list.
    // The plates themselves are not copied.
    static void SetPlateContainer(cafe::VQPfPlateContainer& container,
                                  const std::vector<cafe::VQPfPlateBase*>& plates,
                                  eng::Transform* staffPoint) {
        container._plates.assign(plates.begin(), plates.end());
        container._staffStockPlacePoint = staffPoint;
    }
    static void SetInstallArea(cafe::VQPfInstallArea& area, eng::Canvas* canvas,
                               const std::vector<eng::Transform*>& edges) {
        area._canvas = canvas;
        area._areaEdges.assign(edges.begin(), edges.end());
    }
    // The lid is null for a cup that is not take-away; FinishCup in VQPfCustomerCup.cpp creates
    // the other three points.
    static void SetCupPoints(cafe::VQPfCustomerCupBase& cup, eng::Transform* top, eng::Transform* pouring,
                             eng::Transform* lid, eng::Transform* hand) {
        cup._posTop = top;
        cup._posPouring = pouring;
        cup._lid = lid;
        cup._posTutorialUIHand = hand;
    }
    static void SetCoffeeSurfaces(cafe::VQPfCustomerCupCoffee& cup,
                                  const std::vector<std::pair<IT::VQRecipeType, eng::Transform*>>& surfaces) {
        // Cleared first, so that a repeated call does not leave two entries for the same recipe.
        cup._coffeeSurfaces.clear();
        for (const auto& [recipe, surface] : surfaces)
            cup._coffeeSurfaces.push_back({recipe, surface});
    }
    static void SetJuice(cafe::VQPfCustomerCupJuice& cup, eng::Renderer* liquid, eng::Material* orange,
                         eng::Material* apple) {
        cup._rendererForJuice = liquid;
        cup._matJuiceOrange = orange;
        cup._matJuiceApple = apple;
    }
    static void SetSmoothie(cafe::VQPfCustomerCupSmoothie& cup, eng::Renderer* liquid,
                            eng::Material* strawberry, eng::Material* mango) {
        cup._rendererForSmoothie = liquid;
        cup._matSmoothieStrawberry = strawberry;
        cup._matSmoothieMango = mango;
    }
    static void SetCrate(cafe::VQPfADContainerBox& crate, eng::Transform* pivot, eng::WorldText* text,
                         eng::Transform* frame) {
        crate._pivot = pivot;
        crate._textRemainedSecond = text;
        crate._frameAD = frame;
    }
    static void SetSign(cafe::VQPfSignBoardOpen& sign, eng::Transform* opened, eng::Transform* closed,
                        eng::Transform* guide) {
        sign._rootOpened = opened;
        sign._rootClosed = closed;
        sign._posGuideLinePathTarget = guide;
    }
};

namespace cafe::content {

using ObjectsDesigner = eng::Designer<WorldObjectsTag>;

}  // namespace cafe::content
