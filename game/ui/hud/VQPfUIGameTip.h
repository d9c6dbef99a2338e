#pragma once
// The HUD's one-line standing hint. At most one tip waits per kind; the tip of the smallest kind
// number is shown, so opening and closing the cafe outranks the stock warning.
#include <map>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/data/vocabulary/VQGameTipType.h"

namespace cafe {

class VQPfUIGameTip : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    using VQTipType = VQGameTipType::VQTipType;
    using VQTipKind = VQGameTipType::VQTipKind;

    void SetCurrentGameTipType(VQTipType tip);
    void RemoveGameTip(VQTipType tip);
    void RemoveAllTips();

    VQTipType CurrentType() const { return _currentType; }
    // The term key of a tip's text; empty for a tip without one.
    static const char* TermOf(VQTipType tip);

private:
    VQTipType _NextGameTipInPending() const;
    void _UpdateUI();

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _textGameTip;
    bool _hideUIOnNoTip = true;
    // The pill grows with its text up to this width.
    float _maxWidth = 1000;
    float _paddingX = 96;
    std::map<VQTipKind, VQTipType> _pendingTip;
    VQTipType _currentType = VQTipType::None;
};

}  // namespace cafe
