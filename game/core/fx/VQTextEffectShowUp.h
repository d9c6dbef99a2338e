#pragma once
// Typewriter reveal of a label's text, word by word: a short wait, then one more word every
// step, then the completion callback. On game time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace cafe {

class VQTextEffectShowUp : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kStepInterval = 0.02f;

    // An empty text or a missing label completes at once.
    void StartEffect(const std::string& text, std::function<void()> onComplete);
    bool IsPlaying() const { return _playing; }
    // Shows the whole text and completes now.
    void Finish();
    eng::Text* Label() const { return _text.Get(); }

protected:
    void Update() override;

private:
    void _Complete();

    eng::Ref<eng::Text> _text;
    std::string _fullText;
    // Where each word ends in the full text.
    std::vector<size_t> _wordEnds;
    size_t _shownWords = 0;
    float _elapsed = 0;
    bool _playing = false;
    std::function<void()> _onComplete;
};

}  // namespace cafe
