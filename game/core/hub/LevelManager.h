/*
 * Wraps one VirtualLevels and forwards questions about level order and progress to it; the work
 * done here is turning the current level's path into an object in the scene. The hub hands in the
 * file names through InitializeFileName first and calls Initialize afterwards, when its start
 * sequence runs. The level type argument is part of the calls but selects nothing.
 */
#pragma once
// The hub's level service: decides which level file is current through its VirtualLevels and
// instantiates it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Templates.h"
#include "game/core/flow/VirtualLevels.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class LevelManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    // With a single value, the methods below ignore it or pass it on, and every call reaches the
    // same _vlmMain. A second type would need its own VirtualLevels and a choice in each
    // forwarding method.
    enum class VQVirtualLevelType : int32_t { MainPlay = 0 };

    ManagerStatus status() const override { return _status; }
    void Initialize() override {
        // The levels are set up before the status turns to Started, which the hub's startup
        // routine counts.
        _Initialize();
        _status = ManagerStatus::Started;
    }
    void _Initialize() { _vlmMain.Initialize(); }
    void InitializeFileName(VQVirtualLevelType, const VirtualLevels::VQVirtualLevelFileNameInfo& info) {
        _vlmMain.InitializeName(info);
    }

    // Loads the level template straight from the templates, not through the pool's cache.
    template <class T>
    T* LoadCurrentLevelAndInstall(VQVirtualLevelType type, eng::Transform* parent) {
        // The path is asked for at each call, so the result follows whatever level is current
        // then. A path without a template gives null and leaves the parent untouched.
        const eng::Template* t = eng::Templates::Find(GetPathOfCurrentPlayingLevel(type));
        if (!t) return nullptr;
        eng::GameObject* go = eng::Templates::Instantiate(t, parent);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        // An instance without a T on its root object would stay under the parent with no handle to
        // it for the caller, so it is destroyed and null is returned.
        if (!c) eng::Object::Destroy(go);
        return c;
    }

    std::string GetPathOfCurrentPlayingLevel(VQVirtualLevelType) const {
        return _vlmMain.GetPathOfCurrentPlayingLevel();
    }
    int GetCurrentPlayingLevelIndexInOrder(VQVirtualLevelType) const {
        return _vlmMain.GetCurrentPlayingLevelIndexInOrder();
    }
    int GetCurrentRealLevelIndex(VQVirtualLevelType) const { return _vlmMain.GetCurrentRealLevelIndex(); }
    int GetCurrentVirtualLevelIndex(VQVirtualLevelType) const {
        return _vlmMain.GetCurrentVirtualLevelIndex();
    }
    int GetCurrentVirtualLevelIndexOfNormal(VQVirtualLevelType) const {
        return _vlmMain.GetCurrentVirtualLevelIndexOfNormal();
    }
    int GetCurrentVirtualLevelIndexOfBonus(VQVirtualLevelType) const {
        return _vlmMain.GetCurrentVirtualLevelIndexOfBonus();
    }
    bool IsCurrentLevelBonus(VQVirtualLevelType) const { return _vlmMain.IsCurrentLevelBonus(); }
    // Marking a level cleared and moving on are separate requests; this class does not chain them,
    // so the caller makes both.
    void NotifyCurrentLevelCleared(VQVirtualLevelType) { _vlmMain.NotifyCurrentLevelCleared(); }
    void MoveToNextVirtualLevel(VQVirtualLevelType) { _vlmMain.MoveToNextVirtualLevel(); }
    int GetLastClearedVirtualLevelIndex(VQVirtualLevelType) const {
        return _vlmMain.GetLastClearedVirtualLevelIndex();
    }
    int GetLastClearedRealLevelIndex(VQVirtualLevelType) const {
        return _vlmMain.GetLastClearedRealLevelIndex();
    }
    void Cleanup() { _vlmMain.Cleanup(); }
    void CleanupForEaseUserData() { _vlmMain.CleanupForEaseUserData(); }

    // Gives direct, mutable access past the forwarding methods. The object is a member, so the
    // reference must not outlive this component.
    VirtualLevels& Levels() { return _vlmMain; }

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
    VirtualLevels _vlmMain;
};

}  // namespace cafe
