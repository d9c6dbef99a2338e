#pragma once
// Base of every kit component: the hub, and the quit and destruction notices.
#include "engine/core/Component.h"

namespace cafe::Pellmark::Quaykit {

class ZQManager;

class BaseManager : public eng::Component {
public:
    // The live hub (null before the kit starts and after it ends).
    static ZQManager* zqManager();
    bool isQuitting() const { return _isQuitting; }

protected:
    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override;
    virtual void OnDestroyNotQuitting() {}
    // The hub of this component's own kit object: null on a copy that is destroying itself, so a
    // duplicate's managers never register in the live hub.
    ZQManager* _OwnHub() const;

private:
    bool _isQuitting = false;
};

}  // namespace cafe::Pellmark::Quaykit
