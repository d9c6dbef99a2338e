#pragma once
// A character shown inside a UI screen; the cafe shows none, so its operations do nothing.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQPfCharacterInUI : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void SetCharacterType(DescriptorElement::VQCharacterType characterType);
    bool HasReferences() const { return _hasReferences; }

protected:
    void Awake() override;

private:
    void _CleanupCharacter();

    eng::Ref<eng::Transform> _parentCharacter;
    eng::Ref<eng::Renderer> _rendererBackpack;
    bool _hasReferences = false;
};

}  // namespace cafe
