/*
 * Shows what is left on a used tray: cup models, cash for a tip and a tap hint. Setters switch the
 * models, and Update passes the outline state to the hint while one exists. Cleanup undoes all of
 * this and forgets the table and chair.
 */
#include "game/world/desks/VQPfCustomerTrayTrash.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/links/IVQPfUITutorialTap.h"
#include "game/world/objects/VQWorldTapHint.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

namespace {
constexpr int kTrashHintTutorialID = 402;  // tap the used tray away

// An unset model is skipped, so a tray need not have each of them.
void ShowModel(eng::Transform* model, bool show) {
    if (model) model->gameObject()->SetActive(show);
}
}  // namespace

void VQPfCustomerTrayTrash::ShowTrashCoffeeCup(bool show) {
    ShowModel(_trashCoffeeCup.Get(), show);
}

void VQPfCustomerTrayTrash::ShowTrashGlassCup(bool show) {
    ShowModel(_trashGlassCup.Get(), show);
}

// Cash is shown only for an amount above zero: 1.5 shows it, 0 hides it.
void VQPfCustomerTrayTrash::SetCashTip(float amount) {
    _cashTip = amount;
    ShowModel(_rootCash.Get(), amount > 0);
}

void VQPfCustomerTrayTrash::TryToShowTutorialHandForClick() {
    // At most one hint is kept at a time; a repeated call leaves the present one running.
    if (_tutorialTap) return;
    IVQPfUITutorialTap* tap = VQWorldTapHint::Show(transform(), kTrashHintTutorialID, 1, false);
    if (!tap) return;
    _tutorialTap = tap;
    eng::Ref<VQPfCustomerTrayTrash> self(this);
    // When the hint exits by itself, the reference is dropped, so Update stops driving it and a
    // new hint can be shown.
    tap->OnExit() = [self] {
        if (self) self->_tutorialTap = nullptr;
    };
}

void VQPfCustomerTrayTrash::TryToClearTutorialHandForClick() {
    // The interface is not itself a component, so the cast finds the widget whose whole game
    // object is destroyed.
    if (auto* widget = dynamic_cast<eng::Component*>(_tutorialTap.Get()))
        eng::Object::Destroy(widget->gameObject());
    _tutorialTap = nullptr;
}

void VQPfCustomerTrayTrash::_OnAwake() {}

void VQPfCustomerTrayTrash::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    ParentTable = nullptr;
    ParentChairIndex = -1;
    ShowTrashCoffeeCup(false);
    ShowTrashGlassCup(false);
    SetCashTip(0);
    TryToClearTutorialHandForClick();
}

void VQPfCustomerTrayTrash::Update() {
    // The hint points at the trash only while the player aims at it.
    if (IVQPfUITutorialTap* tap = _tutorialTap.Get()) tap->ShowTutorial(IsOutlingShowing());
}

}  // namespace cafe
