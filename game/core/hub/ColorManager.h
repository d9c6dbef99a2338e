/*
 * Hands out colours from one list in turn, keeping its position between calls, so callers share a
 * single sequence rather than each starting at the first colour.
 */
#pragma once
// Designer colours reachable through the hub; GetNextColor cycles through the finish-step colours.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class ColorManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    ManagerStatus status() const override { return _status; }
    void Initialize() override { _status = ManagerStatus::Started; }
    void _Initialize() {}
    bool IsInitialized() const { return _bInitialized; }

    eng::Color GetNextColor() {
        // The bounds test also catches an empty list, so the modulo below never divides by zero;
        // white comes back and the position stays. With three colours the position runs 0, 1, 2,
        // 0.
        if (_currentColor >= 0 && _currentColor < int(_colorFinishStep.size())) {
            eng::Color c = _colorFinishStep[size_t(_currentColor)];
            _currentColor = (_currentColor + 1) % int(_colorFinishStep.size());
            return c;
        }
        return eng::Color{1, 1, 1, 1};
    }

    std::vector<eng::Color> ColorType = std::vector<eng::Color>(10);

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
    bool _bInitialized = false;
    std::vector<eng::Color> _colorFinishStep;
    int _currentColor = 0;
};

}  // namespace cafe
