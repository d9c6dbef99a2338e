#include "game/core/fx/VQTextEffectShowUp.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace cafe {

void VQTextEffectShowUp::StartEffect(const std::string& text, std::function<void()> onComplete) {
    eng::Text* label = _text.Get();
    _onComplete = std::move(onComplete);
    _fullText = text;
    _wordEnds.clear();
    _shownWords = 0;
    _elapsed = 0;
    if (!label || text.empty()) {
        if (label) label->SetText(text);
        _Complete();
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const bool last = i + 1 == text.size();
        if (text[i] != ' ' && text[i] != '\n' && (last || text[i + 1] == ' ' || text[i + 1] == '\n'))
            _wordEnds.push_back(i + 1);
    }
    label->SetText("");
    _playing = true;
}

void VQTextEffectShowUp::Update() {
    if (!_playing) return;
    _elapsed += eng::Time::deltaTime();
    if (_elapsed < kStartDelay) return;
    const size_t words = std::min(size_t((_elapsed - kStartDelay) / kStepInterval) + 1, _wordEnds.size());
    if (words == _shownWords) return;
    _shownWords = words;
    if (eng::Text* label = _text.Get())
        label->SetText(_shownWords == 0 ? std::string() : _fullText.substr(0, _wordEnds[_shownWords - 1]));
    if (_shownWords >= _wordEnds.size()) Finish();
}

void VQTextEffectShowUp::Finish() {
    if (eng::Text* label = _text.Get()) label->SetText(_fullText);
    _Complete();
}

void VQTextEffectShowUp::_Complete() {
    _playing = false;
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    if (done) done();
}

}  // namespace cafe
