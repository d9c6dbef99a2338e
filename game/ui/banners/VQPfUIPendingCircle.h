#pragma once
// The waiting spinner (40112) shown while no free machine can make an order; its ring turns by
// itself in the template.
#include <string>

#include "engine/ui/Text.h"
#include "game/characters/links/IVQPfUIPendingCircle.h"
#include "game/ui/banners/VQPfUIInfoLabelBase.h"

namespace cafe {

class VQPfUIPendingCircle : public VQPfUIInfoLabelBase, public IVQPfUIPendingCircle {
    ENG_DESIGNER_ACCESS;

public:
    void SetDescription(const std::string& text) override {
        if (eng::Text* t = _textDescription.Get()) t->SetText(text);
    }
    void StartPendingCirlce() override {}
    void CleanupObjectPool() override { SetDescription(""); }

private:
    eng::Ref<eng::Text> _textDescription;
};

}  // namespace cafe
