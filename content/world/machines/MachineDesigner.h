/*
 * Lets the template builders fill private fields of the machines and their parts through static
 * setters. Each setter stores what it is given, at times along with fixed tuning values, and
 * checks nothing, so a null goes in unnoticed. A builder therefore creates the parts first and
 * passes them in afterwards. Setters for the same object write different fields, so their order
 * among themselves does not matter, and a second call replaces the values of the first.
 */
#pragma once
// Designer access for the drink machine templates: the values a designer sets on the machines,
// their levers, shot cups and blender parts, which the game keeps private.
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include <vector>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"
#include "game/world/machines/VQPfBlenderMachine.h"
#include "game/world/machines/VQPfBlenderMachineBlade.h"
#include "game/world/machines/VQPfBlenderMachineCup.h"
#include "game/world/machines/VQPfBlenderMachineIngredient.h"
#include "game/world/machines/VQPfBlenderMachineLeverButton.h"
#include "game/world/machines/VQPfBlenderMachineLid.h"
#include "game/world/machines/VQPfBlenderMachineLiquid.h"
#include "game/world/machines/VQPfCoffeeMachine.h"
#include "game/world/machines/VQPfCoffeeMachineLeverChocoSyrup.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCinnamonPowder.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCoffee.h"
#include "game/world/machines/VQPfCoffeeMachineLeverSteamMilk.h"
#include "game/world/machines/VQPfCoffeeMachineLeverWater.h"
#include "game/world/machines/VQPfJuiceMachine.h"
#include "game/world/machines/VQPfJuiceMachineLeverButton.h"
#include "game/world/mechanics/VQPfInstallArea.h"
#include "game/world/shelves/VQPfPriceTag.h"

// The tag is declared right here, in the global namespace, and needs no definition: it just
// selects this specialization. Other code can specialize eng::Designer with another tag, as the
// content checks do, without clashing with this one.
template <>
struct eng::Designer<struct MachineContentTag> {
    using VQType = cafe::VQInteractableType::VQType;
    using VQRecipeType = cafe::VQInteractableType::VQRecipeType;

    // Takes the pool base class, so machines, effects, pieces and desk items can all be stamped
    // through it. The type should be the same one the template is built for.
    static void StampItemType(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
    // A lever's stream keeps `_autoDestroy` 0: its lever returns it.
    static void SetLeverParticles(cafe::VQPfEffectParticleAutoDestroy& e, eng::ParticleSystem* ps) {
        e._particle = ps;
        e._autoDestroy = 0;
    }
    // The caller chooses whether the object can be used from the start, but gravity at awake is
    // always switched off here.
    static void SetInteractable(cafe::VQPfInteractableObjectBase& o, VQType type, eng::Collider* collider,
                                eng::OutlineHighlight* outline, bool interactableAtAwake) {
        o._interactableType = type;
        o._colliderInteractable = collider;
        o._outline = outline;
        o._setInteractableAtAwake = interactableAtAwake;
        o._setEnableGravityAtAwake = false;
    }
    // Where a task's marker points at the object.
    static void SetIndicator(cafe::VQPfInteractableObjectBase& o, eng::Transform* point) { o._pointIndicator = point; }
    static void SetInstallArea(cafe::VQPfInteractableObjectBase& o, cafe::VQPfInstallArea* area) {
        o._installArea = area;
    }
    static void SetObstacleRoot(cafe::VQPfInteractableObjectBase& o, eng::Transform* root) {
        o._rootNavMeshObstacles = root;
    }
    // Both staff places are plain transforms, so swapping working and ready would compile. The
    // ground validation flag is always turned on.
    static void SetFacility(cafe::VQPfStaffOccupyFacilityBase& f, eng::Transform* working,
                            eng::Transform* ready, eng::FreeLookCamera* camera) {
        f._posStaffWorking = working;
        f._posStaffReady = ready;
        f._validatePosStaffAtGround = true;
        f._cmFreeLookForPlayer = camera;
    }
    static void SetMachine(
        cafe::VQPfBeverageMachineBase& m, eng::Transform* cupPoint, cafe::VQPfPriceTag* menuTag,
        std::vector<cafe::VQPfBeverageMachineBase::_VQIngredientShotCupPair> shotCups = {}) {
        m._posCustomerCup = cupPoint;
        // The list is replaced by this single tag, which becomes index 0, the one
        // CheckMachineContent looks at. A null tag still gives a list of one, so the check has to
        // test the entry as well as the length.
        m._priceTagForMenu = {menuTag};
        // The pairs are taken by value and moved in, so the caller's list is not shared; a machine
        // without shot cups leaves the argument out and gets an empty list.
        m._shotCups = std::move(shotCups);
        m._beverageSpeed = 1;
    }
    static void SetMenuTag(cafe::VQPfPriceTag& tag, cafe::VQPfInteractableObjectBase* machine,
                           eng::Transform* pivot, eng::WorldText* front) {
        // The link back from the tag to its machine. The content check compares it with the
        // machine the tag was found on, so a tag tied to another object is reported.
        tag._connectedContainer = machine;
        tag._pivot = pivot;
        tag._textPriceFront = front;
    }
    static void SetLever(cafe::VQPfBeverageMachineLeverBase& l, VQType ingredient,
                         cafe::VQPfEffectLiquidDrip* drip, eng::Transform* hand) {
        // The machine is searched by this value when a recipe needs an ingredient. A lever left at
        // None is reported by the content check.
        l.IngredientType = ingredient;
        l._effectLiquidDrip = drip;
        l._posTutorialUIHand = hand;
    }
    static void SetStream(cafe::VQPfEffectLiquidDrip& drip, eng::Transform* pivot, eng::Renderer* renderer,
                          eng::Material* material, bool lookAtFloor) {
        // The renderer and its material are stored separately; this call does not assign the
        // material to the renderer.
        drip._pivot = pivot;
        drip._rendererLiquid = renderer;
        drip._liquidMaterial = material;
        drip._useLookingAtFloor = lookAtFloor;
    }

    // Coffee machine.
    static void SetCoffeeMachine(cafe::VQPfCoffeeMachine& m, cafe::VQPfCoffeeMachineLeverCoffee* coffee,
                                 cafe::VQPfCoffeeMachineLeverSteamMilk* milk,
                                 cafe::VQPfCoffeeMachineLeverWater* water,
                                 cafe::VQPfCoffeeMachineLeverCinnamonPowder* cinnamon,
                                 cafe::VQPfCoffeeMachineLeverChocoSyrup* syrup,
                                 cafe::VQPfBeverageMachineShotCupBase* shotCoffee,
                                 cafe::VQPfBeverageMachineShotCupBase* shotMilk,
                                 cafe::VQPfBeverageMachineShotCupBase* shotWater) {
        m._levelCoffee = coffee;
        m._leverSteamMilk = milk;
        m._leverWater = water;
        m._leverCinnamonPower = cinnamon;
        m._leverChocoSyrup = syrup;
        // The levers above have a type each, so the compiler catches a mix-up there. These three
        // cups share one type, so their order has to be checked by eye.
        m._shotCupCoffee = shotCoffee;
        m._shotCupMilk = shotMilk;
        m._shotCupWater = shotWater;
    }
    // One endless turn at `rate` degrees a second (linear, so the pace never pulses).
    static void SetRotation(cafe::ObstacleRotationByOffset& r, eng::Vector3 rate, bool pingPong, bool autoStart) {
        // A single key with a duration of 1 makes up the whole cycle: a rate of {0, 90, 0} asks
        // for 90 degrees in each pass. The straight curve from 0 to 1 keeps the speed even where
        // one pass meets the next.
        cafe::ObstacleRotationByOffset::RotationKeyOffset key;
        key.rotationAnglePerSecond = rate;
        key.duration = 1;
        key.pattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
        // The frame list is replaced, not extended, so a second call does not add another turn.
        r._rotationFrame = {key};
        r._rotationFrameIsPingPongLoop = pingPong;
        r._autoStart = autoStart;
    }
    static void SetGrinder(cafe::VQPfCoffeeMachineLeverCoffee& l, eng::Transform* rotator) {
        l._rotator = rotator;
    }
    static void SetSteam(cafe::VQPfCoffeeMachineLeverSteamMilk& l, eng::Transform* effect) {
        l._posEffectSteam = effect;
    }
    static void SetSyrup(cafe::VQPfCoffeeMachineLeverChocoSyrup& l, eng::Transform* pouring,
                         eng::Transform* effect) {
        // Two separate places: one for the pouring pose and one for the effect. Both are
        // transforms, so a swap would compile. The shaker setter below has the same order.
        l._pouringPoint = pouring;
        l._posEffectSyrup = effect;
    }
    static void SetShaker(cafe::VQPfCoffeeMachineLeverCinnamonPowder& l, eng::Transform* pouring,
                          eng::Transform* effect) {
        l._pouringPoint = pouring;
        l._posEffectPowder = effect;
    }
    static void SetShotCup(cafe::VQPfBeverageMachineShotCupBase& c, cafe::VQPfEffectLiquidDrip* drip,
                           eng::Vector3 pouringPos, eng::Vector3 pouringAngle) {
        c._effectLiquidDrip = drip;
        // A position in local space, so it is relative to the cup's parent and stays right when
        // the whole machine is moved.
        c._localPosPouringPos = pouringPos;
        // The cup begins untilted and turns towards the pouring angle. Both patterns are straight
        // lines, so at half time they read 0.5, and half of a {0, 0, 90} tilt is {0, 0, 45}.
        c._beginAngle = eng::Vector3{0};
        c._pouringAngle = pouringAngle;
        c._moveTimingPattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
        c._rotateTimingPattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
        c._actionSpeed = 1;
    }

    // Juice machine and blender.
    static void SetJuiceMachine(cafe::VQPfJuiceMachine& m, cafe::VQPfJuiceMachineLeverButton* orange,
                                cafe::VQPfJuiceMachineLeverButton* apple) {
        // Both buttons have the same type, so a swap compiles and would exchange the two juices.
        m._leverButtonOrange = orange;
        m._leverButtonApple = apple;
    }
    static void SetButton(cafe::VQPfJuiceMachineLeverButton& b, eng::Transform* part) {
        b._button = part;
        // The push is the same for every button, 0.0056 along z, so a button has to be built with
        // its pressing direction on that axis.
        b._offsetForPush = eng::Vector3{0, 0, 0.0056f};
    }
    // The three points at the end are all transforms: where pieces drop, the bottom of that drop,
    // and where the jar drips. Keep their order, since the compiler cannot tell them apart.
    static void SetBlender(cafe::VQPfBlenderMachine& m, cafe::VQPfBlenderMachineLeverButton* strawberry,
                           cafe::VQPfBlenderMachineLeverButton* mango, cafe::VQPfBlenderMachineCup* jar,
                           cafe::VQPfBlenderMachineLid* lid, cafe::VQPfBlenderMachineBlade* blade,
                           eng::Transform* drop, eng::Transform* dropBottom, eng::Transform* drip) {
        m._leverButtonSmoothieStrawberry = strawberry;
        m._leverButtonSmoothieMango = mango;
        m._bodyCup = jar;
        m._lid = lid;
        m._blade = blade;
        m._posIngredientDrop = drop;
        m._posIngredientDropBottom = dropBottom;
        m._posBodyCupDrip = drip;
        // The drop area and the working time are fixed here, so changing them affects every
        // blender built through this setter.
        m._rangeIngredientDropSize = eng::Vector2{0.05f, 0.05f};
        m._durationBlenderWorking = 1.5f;
    }
    // The fill options are taken by value and moved into the jar, replacing what it had. The
    // pouring duration is fixed at 2.
    static void SetJar(cafe::VQPfBlenderMachineCup& jar, cafe::VQPfBlenderMachineLiquid* liquid,
                       cafe::VQPfEffectLiquidDrip* drip,
                       std::vector<cafe::VQPfBlenderMachineCup::_VQLiquidFillOption> options) {
        jar._liquidBody = liquid;
        jar._liquidDrip = drip;
        jar._durationPouring = 2;
        jar._fillOption = std::move(options);
    }
    // Only the opened place is given; no closed place is set here.
    static void SetLid(cafe::VQPfBlenderMachineLid& lid, eng::Transform* opened) { lid._posOpened = opened; }
    // This is the ingredient the piece counts as, which is separate from the pool item type set by
    // StampItemType; BuildBlenderPiece sets both.
    static void SetPiece(cafe::VQPfBlenderMachineIngredient& piece, VQType type) {
        piece._ingredientType = type;
    }
};

namespace cafe::content {
using MachineDesigner = eng::Designer<MachineContentTag>;
}  // namespace cafe::content
