#pragma once
// The cafe's level: its navigation data entries, the light override, and the director's way into
// the play HUD (every accessor returns null or does nothing while a link of the chain is missing).
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/nav/NavMeshData.h"
#include "game/core/flow/VQLevelMapBase.h"

namespace cafe {

class ControllerGame;
class IVQPfUIMenuPlaying;

class VQLevelMapMyGame : public VQLevelMapBase {
    ENG_DESIGNER_ACCESS;

public:
    struct _VQNavMeshData {
        std::shared_ptr<eng::NavMeshData> navMeshData;
        eng::Vector3 navMeshDataOffset{0};
    };

    bool IsDifficultLevel() const { return _isDifficultLevel; }
    bool DoesOverrideAngle() const { return _overrideLight; }
    eng::Vector3 GetDirectionalLightAngle() const { return _directionalLightAngle; }
    ControllerGame* gameController() const;
    void SetController(ControllerGame* controller);
    const std::vector<_VQNavMeshData>& NavMeshData() const { return _navMeshData; }

    // The HUD at the end of the chain controller, UI controller, Playing menu; null when broken.
    IVQPfUIMenuPlaying* MenuPlaying() const;

    void UIShowNextTask(bool show);
    // Screen pixels; (0, screen height, 0) without a panel.
    eng::Vector3 UINextTaskGetPosition() const;
    eng::Component* UIOrderApp_GetButton() const;
    void UIOrderApp_ShowButton(bool show);
    eng::Component* UISpecialSkinEvent_GetButton() const;
    void UISpecialSkinEvent_ShowButton(bool show);
    void UISpecialSkinEvent_SetEventStartTime(eng::DateTime startTime, double durationSeconds);
    bool UISpecialSkinEvent_IsVisible() const;
    void UISpecialSkinEvent_SetProgress(float value, bool progressively, bool showScaleEffect);
    void UISpecialSkinEvent_ShowBadge(bool show);
    void UIDayAndTime_CafeLevel_Refresh(bool showEffect, float additionalExp);
    void UIDayAndTime_CafeLevel_SetFull(bool showEffect, float additionalExp);

protected:
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    void _ProcessLevelSuccess() override;
    void _ProcessLevelFail() override;

    std::vector<_VQNavMeshData> _navMeshData;
    bool _isDifficultLevel = false;
};

}  // namespace cafe
