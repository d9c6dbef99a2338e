#pragma once
// Base of the seven sub-managers of the cafe world. The hub starts, stops and cleans them up in a
// fixed order; each gates its per-frame work on its own started flag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class VQGameManager;

class VQGameManagerBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // Slot order: creation, first frame, per frame, start, stop, initialise, clean-up, started.
    virtual void _OnAwake() {}
    virtual void _OnStart() {}
    virtual void _OnUpdate() {}
    virtual void _OnStartGame() {}
    virtual void _OnStopGame() {}
    virtual void Initialize() {}
    virtual void Cleanup() {}
    virtual bool IsGameStarted() const { return _gameStarted; }

    // The hub does this work itself; nothing else calls these two.
    void StartGame();
    void StopGame();

protected:
    void Awake() override { _OnAwake(); }
    void Start() override { _OnStart(); }
    void Update() override { _OnUpdate(); }

    // The spawners hand out navigation avoidance priorities 50 to 99 in turn: returns `next` and
    // advances it, back to 50 after 99.
    static int _TakeAvoidancePriority(int& next);
    // A spawn interval drawn evenly between range.x and range.y.
    static float _RandomInterval(eng::Vector2 range);

    bool _gameStarted = false;

private:
    friend class VQGameManager;
};

}  // namespace cafe
