/*
 * Declares a pooled label that holds only references to its widgets.
 */
#pragma once
// The box label (40114): what a stock box holds, how many, and where its items go.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/links/IVQPfUIContainerBoxItemCount.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/banners/VQPfUIInfoLabelBase.h"

namespace cafe {

class VQPfUIContainerBoxItemCount : public VQPfUIInfoLabelBase, public IVQPfUIContainerBoxItemCount {
    ENG_DESIGNER_ACCESS;

public:
    void SetContentCount(VQInteractableType::VQType type, int count) override;
    // With count 0 this hides the icons, writes the no-item text and switches to _rootOthers.
    void CleanupObjectPool() override { SetContentCount(VQInteractableType::VQType::None, 0); }

private:
    // Icons and texts are lists, and all entries get the same content; an empty list or a null
    // entry is skipped.
    std::vector<eng::Ref<eng::Image>> _imageIcons;
    std::vector<eng::Ref<eng::Text>> _textContents;
    eng::Ref<eng::GameObject> _rootFoodAndItem;
    eng::Ref<eng::Text> _textStorage;
    eng::Ref<eng::GameObject> _rootOthers;
};

}  // namespace cafe
