/*
 * Declares a pooled label that remembers its type and count, so it can be drawn again at any time.
 */
#pragma once
// The box-contents label (40115): one item type with its icon, name and count.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/links/IVQPfUIContainerBoxContents.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/banners/VQPfUIInfoLabelBase.h"

namespace cafe {

class VQPfUIContainerBoxContents : public VQPfUIInfoLabelBase, public IVQPfUIContainerBoxContents {
    ENG_DESIGNER_ACCESS;

public:
    void SetItemContents(VQInteractableType::VQType type, int count) override;
    // Resets the stored values along with the widgets, so a reused label shows nothing of its last
    // box.
    void CleanupObjectPool() override { SetItemContents(VQInteractableType::VQType::None, 0); }

protected:
    // Draws from the stored values, so contents set before Start are kept.
    void Start() override { _UpdateUI(); }

private:
    void _UpdateUI();
    eng::Ref<eng::Image> _imgItem;
    eng::Ref<eng::Text> _textItemName, _textItemCount;
    VQInteractableType::VQType _itemType = VQInteractableType::VQType::None;
    int _itemCount = 0;
};

}  // namespace cafe
