/*
 * Copies designer-chosen values straight into the fields of the customer's components, the recipe
 * bubble and the spawn points. A builder first creates the component and the transforms it refers
 * to, then passes both to the matching setter, which assigns and does nothing else. No setter
 * creates, attaches or checks an object, so a null pointer is stored as it comes.
 */
#pragma once
// Designer access for the customer templates: the values a designer sets on the walk-in
// customer, its hands, its animator bridge, its payment token, the bubble and the city's spawn
// points.
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/npc/VQNPCSpawnPoints.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/world/desks/VQPfPaymentMethod.h"

// The tag is declared inside the template argument itself and needs no definition here; it just
// selects this specialisation, so other content can have its own set of setters.
template <>
struct eng::Designer<struct CustomerContentTag> {
    // Fields left out stay null, and SetCustomer passes that null on to the customer.
    struct CustomerParts {
        eng::Transform* pivot = nullptr;
        eng::Transform* rootTray = nullptr;
        cafe::VQAnimCustomer* anim = nullptr;
        cafe::VQPfPaymentMethod* paymentMethod = nullptr;
        eng::Transform* rootEatingFood = nullptr;
        eng::Transform* rootEatingDrink = nullptr;
    };
    static void SetCustomer(cafe::VQPfNPCCustomer& c, cafe::DescriptorElement::VQCustomerType type,
                            bool isFemale, const CustomerParts& parts, cafe::VQObjectPoolItemType itemType) {
        c._customerType = type;
        c._isFemale = isFemale;
        c._pivot = parts.pivot;
        c._rootTray = parts.rootTray;
        c._anim = parts.anim;
        c._paymentMethod = parts.paymentMethod;
        c._rootForEatingFoodDisert = parts.rootEatingFood;
        c._rootForEatingFoodDrink = parts.rootEatingDrink;
        c._localPosChatDialogRecipe = eng::Vector3{0.3f, 1.4f, 0.f};
        c._objectItemType = itemType;
    }
    static void SetInventory(cafe::VQPfNPCBase& npc, cafe::VQPfNPCHandManager* hands) {
        npc._inventoryManager = hands;
    }
    static void SetAnim(cafe::VQAnimCustomer& a, eng::Animator* body, eng::Animator* arms) {
        a._animator = body;
        a._animatorUpper = arms;
    }
    static void SetBubble(cafe::VQPfChatDialogRecipe& b, eng::Transform* pivot, eng::Image* icon) {
        b._pivot = pivot;
        b._imageIcon = icon;
        b._objectItemType = cafe::VQObjectPoolItemType::VQPfChatDialogRecipe;
    }
    // The list is taken by value and moved on, so a caller that passes std::move hands it over
    // without a copy.
    static void SetSpawnPoints(cafe::VQNPCSpawnPoints& s,
                               std::vector<cafe::IVQNPCSpawnPoints::VQNPCSpawnPointInfo> points) {
        s._spawnPoints = std::move(points);
    }
};
