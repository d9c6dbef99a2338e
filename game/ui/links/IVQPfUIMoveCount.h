#pragma once
// The move counter the level-game template may put on the play HUD; the HUD only sets it.
#include <string>

namespace cafe {

class IVQPfUIMoveCount {
public:
    virtual ~IVQPfUIMoveCount() = default;

    virtual void SetMoveCount(int currentCount, int totalCount) = 0;
    // A punch of the counter after a change.
    virtual void ShowMoveCountEffect() = 0;
    virtual void SetTitle(const std::string& title) = 0;
};

}  // namespace cafe
