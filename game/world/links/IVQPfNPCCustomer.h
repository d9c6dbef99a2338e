#pragma once
// What the cafe world needs of a walk-in or drive-through customer.
#include <vector>

#include "engine/core/Math.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/links/IVQPfNPCBase.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQPfCashierDeskBase;

// The interfaces of the character family inherit virtually, so a real class that also derives
// from the real base of its family holds one interface of each kind.
class IVQPfNPCCustomer : public virtual IVQPfNPCBase {
public:
    // Moves the navigation agent to the nearest walkable point within 0.25 m (the object itself
    // without an agent).
    virtual void SetPosition(eng::Vector3 position) = 0;
    virtual void SetLookAt(eng::Vector3 point) = 0;
    // Stores both points, restarts the behaviour tree and lets the customer move.
    virtual void StartMoving(eng::Transform* spawnPoint, eng::Transform* exitPoint) = 0;
    virtual void SetAgentAvoidancePriority(int priority) = 0;
    virtual void NotifyCustomerPurchasableItemAdded() = 0;
    // Computes the tips, chooses card or cash, shows the token and submits the request to the desk.
    virtual void RequestPayment(float totalPrice, VQPfCashierDeskBase* cashierDesk, bool requestByPlayer) = 0;
    virtual bool FrontRecipe_IsCompleted(int index) const = 0;
    virtual bool DidPaymentComplete() const = 0;
    // Setting it hides the payment token.
    virtual void SetDidPaymentComplete(bool value) = 0;

    // The drink orders and the index of the current one.
    virtual const std::vector<VQInteractableType::VQRecipeType>& PurchaseFrontRecipes() const = 0;
    virtual void SetPurchaseFrontRecipes(std::vector<VQInteractableType::VQRecipeType> recipes) = 0;
    virtual int CurrentFrontRecipe() const = 0;
    virtual void SetCurrentFrontRecipe(int index) = 0;
};

}  // namespace cafe
