/*
 * Cuts a text into units and moves them one by one from hidden to shown, rewriting the label after
 * each step. StartEffect fills the hidden list, Update runs the delay and the period, and _Rebuild
 * composes the label from both lists. Since StartEffect calls Cleanup, which restores the default
 * period, SetTextShowUpPeriod takes effect only when called after it.
 */
#include "game/core/fx/VQTextEffectShowUp.h"

#include "engine/core/Time.h"

namespace cafe {

void VQTextEffectShowUp::Awake() {
    if (eng::Text* label = _text.Get()) label->SetText("");
}

// Drops a pending callback without calling it, so restarting during a reveal loses the earlier
// caller's onComplete.
void VQTextEffectShowUp::Cleanup() {
    _status = _VQStatus::None;
    _showUpPeriod = _defaultShowUpPeriod;
    _elapsed = 0;
    _strShowing.clear();
    _strNotShowing.clear();
    _hiddenFrom = 0;
    if (eng::Text* label = _text.Get()) label->SetText("");
    _onComplete = nullptr;
}

void VQTextEffectShowUp::StartEffect(const std::string& text, std::function<void()> onComplete) {
    Cleanup();
    _onComplete = std::move(onComplete);
    if (!_text || text.empty()) {
        // Moved out before the call, so a callback that starts a new text does not have its own
        // onComplete overwritten afterwards.
        auto done = std::move(_onComplete);
        _onComplete = nullptr;
        if (done) done();
        return;
    }
    if (_splitMethod == VQTextSplitMethod::Word) {
        // Every blank splits, so two blanks leave an empty unit between them.
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == ' ') {
                _strNotShowing.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        }
    } else {
        for (char c : text)
            _strNotShowing.emplace_back(1, c);
    }
    _status = _VQStatus::InitialDelay;
}

// The blank before the hidden part goes inside the transparent tag. "Hello big world" after one
// word becomes "Hello", the opening tag, " big world" and the closing tag.
void VQTextEffectShowUp::_Rebuild() {
    const char* join = _splitMethod == VQTextSplitMethod::Word ? " " : "";
    _built.clear();
    for (size_t i = 0; i < _strShowing.size(); ++i) {
        if (i) _built += join;
        _built += _strShowing[i];
    }
    if (_hiddenFrom < _strNotShowing.size()) {
        _built += "<color=#00000000>";
        _built += join;
        for (size_t i = _hiddenFrom; i < _strNotShowing.size(); ++i) {
            if (i > _hiddenFrom) _built += join;
            _built += _strNotShowing[i];
        }
        _built += "</color>";
    }
    if (eng::Text* label = _text.Get()) label->SetText(_built);
}

void VQTextEffectShowUp::Update() {
    if (_status == _VQStatus::InitialDelay) {
        _elapsed += eng::Time::deltaTime();
        if (_elapsed >= _initialDelay) {
            _elapsed = 0;
            _status = _VQStatus::Started;
        }
        return;
    }
    if (_status != _VQStatus::Started) return;
    _elapsed += eng::Time::deltaTime();
    if (_showUpPeriod <= 0) {
        while (_hiddenFrom < _strNotShowing.size())
            _strShowing.push_back(std::move(_strNotShowing[_hiddenFrom++]));
    } else if (_elapsed >= _showUpPeriod) {
        // The remainder is kept, so the average pace holds when frames do not match the period: a
        // frame of 0.05 s with a period of 0.02 shows one unit and carries 0.03 over.
        _elapsed -= _showUpPeriod;
        if (_hiddenFrom < _strNotShowing.size()) _strShowing.push_back(std::move(_strNotShowing[_hiddenFrom++]));
    } else {
        return;
    }
    _Rebuild();
    if (_hiddenFrom >= _strNotShowing.size()) {
        _status = _VQStatus::None;
        auto done = std::move(_onComplete);
        _onComplete = nullptr;
        if (done) done();
    }
}

}  // namespace cafe
