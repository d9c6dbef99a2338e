#pragma once
// The HUD panel with the current task of the guided chain: its description and, for a task with
// a count, a bar reading "cleared / total".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/ui/hud/VQUIHudSlide.h"

namespace cafe {

class VQPfUINextTask : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    void SetCurrentTaskIndex(int taskIndex);
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    void RefreshUI() { _UpdateUI(); }
    // Screen pixels: on an overlay canvas a UI element's world position is its screen position.
    eng::Vector3 GetPosition() const;

    using SceneBehaviourProperty::ShowObject;
    void ShowObject(bool show, bool withEffect) override;
    bool IsVisible() const override;

    // Draws a description and a count directly (a count <= 0 shows the description alone).
    void ShowTask(const std::string& description, int cleared, int totalCount);

    void _ShowUI(bool withEffect);
    void _HideUI(bool withEffect, bool forceHide);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _UpdateUI();

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::GameObject> _rootNoProgress;
    eng::Ref<eng::Text> _textTaskNoProgress;
    eng::Ref<eng::GameObject> _rootWithProgress;
    eng::Ref<eng::Text> _textTaskWithProgress;
    eng::Ref<VQPfUIProgressBarEx> _progress;
    float _durationShowHide = 0.75f;
    int _currentTaskIndex = 0;
    eng::Ref<eng::RectTransform> _rectTransform;
    float _uiWidth = 512;
    VQUIHudSlide _slide;
    bool _ready = false;
};

}  // namespace cafe
