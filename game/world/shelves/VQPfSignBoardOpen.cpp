#include "game/world/shelves/VQPfSignBoardOpen.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfSignBoardOpen::SetOpened(bool opened, bool withEffect) {}

auto VQPfSignBoardOpen::GetGuidePathTargetPoint() const -> eng::Transform* {
    return {};
}

auto VQPfSignBoardOpen::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfSignBoardOpen::TryToShowTutorialHandForClick() {}

auto VQPfSignBoardOpen::IsVisible() const -> bool {
    return {};
}

void VQPfSignBoardOpen::_KillTween() {}

void VQPfSignBoardOpen::Cleanup() {}

void VQPfSignBoardOpen::EnableGravity(bool enable) {}

auto VQPfSignBoardOpen::_CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                                VQPfInteractableObjectBase* target) const -> bool {
    return {};
}

void VQPfSignBoardOpen::_OnAwake() {}

auto VQPfSignBoardOpen::TutorialTap() const -> IVQPfUITutorialTap* {
    return {};
}

void VQPfSignBoardOpen::Update() {}

void VQPfSignBoardOpen::_ClearTutorialTap() {}

}  // namespace cafe
