#pragma once
// A row of wait points in front of a desk or a shelf. An ordered line fills from the tail like a
// queue; an unordered line hands out a random free point. Holders are identified by their object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/OrderedMap.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQCustomerWaitLine : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // The holder's current point, else a newly chosen one; null when full or none can be chosen.
    eng::Transform* OccupyPoint(eng::Object* holder);
    eng::Transform* OccupyTail(eng::Object* holder);
    // The point a newcomer would get now; records nothing.
    eng::Transform* PeekPoint();
    void UnoccupyPoint(eng::Object* holder);
    // Moves the holder's claim to the new index without testing it.
    void ChangeOccupyingPoint(eng::Object* holder, int newWaitPointIndex);
    // index - 1 when index > 0 and that point is free; else -1.
    int GetEmptyPointInFrontOf(int index) const;
    int GetOccupyedPointIndex(eng::Object* holder) const;
    bool IsFull() const;
    int GetWaitPointCount() const;
    eng::Transform* GetWaitPointAt(int index) const;
    int GetCurrentOccuypingPointCount() const;
    void Cleanup();

    bool WaitPointHasOrder() const { return _waitPointHasOrder; }
    void SetWaitPoints(std::vector<eng::Transform*> points, bool hasOrder);

protected:
    void Awake() override;

private:
    // The point index a newcomer gets, or -1.
    int _ChooseIndex(eng::Object* holder) const;
    // The points up to the first missing one.
    int _ValidPointCount() const;
    // A point whose holder is gone (destroyed without leaving the line) is free again.
    void _ForgetGoneHolders() const;

    std::vector<eng::Ref<eng::Transform>> _waitPoints;
    bool _waitPointHasOrder = true;
    mutable eng::OrderedMap<eng::HandleId, int> _occupiedPointCache;
    mutable eng::OrderedMap<int, eng::Ref<eng::Object>> _occupiedPointIndexCache;
};

}  // namespace cafe
