#pragma once
// A slot layout (grid or circle, by space type) and a stack of stock items of one type. Boxes and
// plates keep their stock in one.
#include <vector>

#include "engine/core/Math.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQPfInteractableObjectBase;

class VQPfContainerSpace : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    using VQContainerSpaceType = VQInteractableType::VQContainerSpaceType;

    VQContainerSpaceType SpaceType() const { return _spaceType; }
    // A new value (or the same one while the slot count differs) rebuilds the slots.
    void SetSpaceType(VQContainerSpaceType type);
    VQType CurrentInventoryItemType() const { return _currentInventoryItemType; }

    bool IsEmpty() const { return _items.empty(); }
    int GetCurrentOccupyCount() const { return int(_items.size()); }
    bool IsFull() const;
    int GetRemainedSpaceCount() const;
    bool CanPushItem(VQType type) const;
    bool TryToPushInventoryItem(VQPfInteractableObjectBase* item, bool withEffect);
    // Last in, first out; emptying clears the layout and the stock type.
    VQPfInteractableObjectBase* TryToPopupInventoryItem(eng::Transform* parent, bool withEffect);
    // Last in, first out; layout and stock type stay when the space empties.
    VQPfInteractableObjectBase* PopupInventoryItem(eng::Transform* parent);
    VQPfInteractableObjectBase* PeekInventoryItem() const;
    void Cleanup();

    int SlotCount() const { return int(_spaces.size()); }
    eng::Transform* SlotAt(int index) const;
    std::vector<VQPfInteractableObjectBase*> Items() const;

protected:
    void Awake() override;

private:
    void _BuildSlots();
    void _ReturnAllSlots();
    void _Layout();
    void _LayoutRectangle(int columns, int rows, float w, float h);
    void _LayoutCircle(float radius);

    eng::Ref<eng::Transform> _pivot;
    VQContainerSpaceType _spaceType = VQContainerSpaceType::None;
    eng::Vector3 _localOffset{0};
    std::vector<eng::Ref<eng::Transform>> _spacePool;
    std::vector<eng::Ref<eng::Transform>> _spaces;
    VQType _currentInventoryItemType = VQType::None;
    std::vector<eng::Ref<VQPfInteractableObjectBase>> _items;
};

}  // namespace cafe
