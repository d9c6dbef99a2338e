#pragma once
// An emoji bubble a holder keeps on a UI or character object: it shows one of its emoji faces,
// optionally with a text bubble, for a fixed time and then hides. Not pooled. With any reference
// missing it stays inert.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQPfUIEffectEmoji : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQEmojiType { Smile = 0, Angry = 1 };

    struct _VQEmojiObjct {
        VQEmojiType EmojiType = VQEmojiType::Smile;
        eng::Ref<eng::GameObject> EmojiObject;
    };

    void SetEmojiType(VQEmojiType type);
    VQEmojiType CurrentEmojiType() const { return _currentEmojiType; }
    void SetEmojiText(const std::string& text);
    void ShowEmojiText(bool show);
    void ShowObject(bool bShow, bool withEffect) override;
    using SceneBehaviourProperty::ShowObject;

    void SetPositionInWorld(eng::Vector3 point);
    void SetPositionInScreen(eng::Vector3 point);
    void SetPositionInCVUI(eng::Vector3 point);
    void SetPositionToCenter();

    // Shows the face, waits `delay` (when positive) and the showing time, then hides it.
    void StartEffect(float delay);
    void Cleanup();

    bool IsInert() const { return _inert; }
    bool IsPivotShown() const;
    float Duration() const { return _duration; }

protected:
    void Awake() override;

private:
    enum class PlaceKind { World, Screen, UI };
    void _ShowEntriesOf(VQEmojiType type);
    eng::Routine _CoroutinePlace(PlaceKind kind, eng::Vector3 point);
    eng::Routine _CoroutineShow(float delay);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::RectTransform> _moveObject;
    float _duration = 2.f;
    std::vector<_VQEmojiObjct> _allEmojis;
    eng::Ref<eng::Image> _textChatBubble;
    eng::Ref<eng::Text> _textEmojiText;
    VQEmojiType _currentEmojiType = VQEmojiType::Smile;

    bool _inert = true;
};

}  // namespace cafe
