#pragma once
// Takes the player's action handler in the player preview, which has no action menu; the play
// HUD's bar holds this slot in the game.
#include "engine/core/Component.h"
#include "game/characters/links/IVQPfUIInteractableActions.h"

namespace cafe::content {

class PlayerPreviewActions : public eng::Component, public IVQPfUIInteractableActions {
public:
    InvokeCallback& OnInvokeInteractionType() override { return _onInvoke; }

private:
    InvokeCallback _onInvoke;
};

}  // namespace cafe::content
