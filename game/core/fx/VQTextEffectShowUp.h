#pragma once
// Typewriter reveal of a rich-text label: after a short wait one more unit (a word or a
// character) every period, at most one a frame; the hidden rest is written transparent so the
// layout never jumps. On game time; the callback runs once the whole text shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace cafe {

class VQTextEffectShowUp : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQTextSplitMethod { Character = 0, Word = 1 };
    enum class _VQStatus { None = 0, InitialDelay = 1, Started = 2 };
    static constexpr float _defaultShowUpPeriod = 0.02f;

    // An empty text or a missing label completes at once.
    void StartEffect(const std::string& text, std::function<void()> onComplete);
    void SetTextShowUpPeriod(float seconds) { _showUpPeriod = seconds; }
    float GetTextShowUpPeriod() const { return _showUpPeriod; }
    void Cleanup();

    bool IsPlaying() const { return _status != _VQStatus::None; }
    _VQStatus Status() const { return _status; }
    eng::Text* Label() const { return _text.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void _Rebuild();

    eng::Ref<eng::Text> _text;
    VQTextSplitMethod _splitMethod = VQTextSplitMethod::Word;
    float _initialDelay = 0.2f;
    std::function<void()> _onComplete;
    _VQStatus _status = _VQStatus::None;
    float _showUpPeriod = _defaultShowUpPeriod;
    float _elapsed = 0;
    std::vector<std::string> _strShowing;
    std::vector<std::string> _strNotShowing;  // in order; `_hiddenFrom` is the first still hidden
    size_t _hiddenFrom = 0;
    std::string _built;
};

}  // namespace cafe
