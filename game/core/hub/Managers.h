#pragma once
// The one persistent service hub: fetches its twelve services from its own object, starts them in
// order and watches until all report Started. Offers delayed calls, the rewarded-ad request that
// spends a saved video ticket first, toasts and the once-per-level analytics logs.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/hub/ADManagerBase.h"
#include "game/core/hub/AnimationCurveManager.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/ColorManager.h"
#include "game/core/hub/HapticManager.h"
#include "game/core/hub/LevelDataAssetManager.h"
#include "game/core/hub/LevelManager.h"
#include "game/core/hub/MaterialManager.h"
#include "game/core/hub/PrefabManager.h"
#include "game/core/hub/SpriteManager.h"
#include "game/core/hub/VQRewardElement.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/framework/ArchiveManager.h"

namespace eng {
class Transform;
}

namespace cafe {

class ControllerGame;

class Managers : public eng::Component {
public:
    static Managers* Instance();
    static bool HasInstance();

    LevelManager* Level() const { return _level.Get(); }
    LevelDataAssetManager* LevelDataAsset() const { return _levelDataAsset.Get(); }
    ArchiveManager* Archive() const { return _archive.Get(); }
    MaterialManager* Materials() const { return _materials.Get(); }
    SpriteManager* Sprites() const { return _sprites.Get(); }
    ColorManager* Colors() const { return _colors.Get(); }
    PrefabManager* Prefabs() const { return _prefabs.Get(); }
    AnimationCurveManager* AnimCurves() const { return _animCurves.Get(); }
    ADManagerBase* AD() const { return _ad.Get(); }
    AudioManager* Audio() const { return _audio.Get(); }
    HapticManager* Haptic() const { return _haptic.Get(); }
    ObjectPoolManager* ObjectPool() const { return _objectPool.Get(); }
    int LayerMaskAll() const { return _layerMaskAll; }

    void InvokeDelayFunction(float delay, std::function<void()> func);
    void NextFrame(std::function<void()> onComplete);
    ControllerGame* GetControllerGame();
    // Every request completes exactly once: with no ticket and no ad the toast is shown and the
    // callback gets (false, false).
    void ShowRewardADWrapper(VQRewardElement::VQRewardADType adType, const VQRewardValue& rewardValue,
                             VQRewardCallback onComplete);
    void UtilShowMessageBoxRVNotPrepared();
    void UtilShowInformMessage(const std::string& message);
    // The same toast held for showingDuration seconds.
    void UtilShowInformMessage(const std::string& message, float showingDuration) {
        _ShowToast(message, showingDuration);
    }
    void ShowMessageNotEnough(const std::string& str) { UtilShowInformMessage(str); }
    void UtilShowInformMessageWithLocalizedKey(const std::string& key, float showingDuration);
    void UtilShowInformMessageRaiseCafeLevel(int cafeLevel);
    void UtilShowInformMessageOpenSection(int sectionLevel);
    void UtilShowInformMessageForCollectingMoneyEnergy(float money, float energy);
    bool LevelLog_LeaveStart(int level);
    bool LevelLog_LeaveComplete(int level);
    void SetAllImagesToGrayScale(eng::Transform* parent, bool includeParent);
    void SetAllImagesToDefault(eng::Transform* parent, bool includeParent);
    // The material a new UI image comes with (null: the UI's own default), kept after first use.
    eng::Object* DefaultImageMaterial();

    // The services in start order.
    std::vector<IGameManager*> StartSequence() const;
    // Frames counted so far by the start routine, and whether every service reported Started.
    int StartupCountFrames() const { return _startupFrames; }
    bool AllServicesStarted() const { return _allStarted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _Initialize();
    eng::Routine _StartupManagers();
    eng::Routine _DelayRoutine(float delay, std::function<void()> func);
    eng::Routine _NextFrameRoutine(std::function<void()> onComplete);
    void _ShowToast(const std::string& text, float showingDuration);

    bool _initialized = false;
    int _layerMaskAll = 0;
    eng::Ref<LevelManager> _level;
    eng::Ref<LevelDataAssetManager> _levelDataAsset;
    eng::Ref<ArchiveManager> _archive;
    eng::Ref<MaterialManager> _materials;
    eng::Ref<SpriteManager> _sprites;
    eng::Ref<ColorManager> _colors;
    eng::Ref<PrefabManager> _prefabs;
    eng::Ref<AnimationCurveManager> _animCurves;
    eng::Ref<ADManagerBase> _ad;
    eng::Ref<AudioManager> _audio;
    eng::Ref<HapticManager> _haptic;
    eng::Ref<ObjectPoolManager> _objectPool;
    std::vector<eng::Ref<eng::Component>> _startSequence;
    eng::Ref<ControllerGame> _controller;
    int _startupFrames = 0;
    bool _allStarted = false;
    eng::Ref<eng::Object> _defaultImageMaterial;
    bool _defaultImageMaterialCached = false;
};

}  // namespace cafe
