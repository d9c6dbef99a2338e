/*
 * Hands out wait points to holders and keeps two maps in step: handle id to point index, and point
 * index to holder. Occupying goes through _ChooseIndex, which drops the claims of destroyed
 * holders, then returns the holder's present point or picks a free one. A claim lasts until the
 * holder leaves or is moved, is found destroyed, or Cleanup clears both maps.
 */
#include "game/world/mechanics/VQCustomerWaitLine.h"

#include "engine/core/Transform.h"
#include "game/core/util/UtilShuffler.h"

namespace cafe {

void VQCustomerWaitLine::Awake() {
    _ValidPointCount();
}

void VQCustomerWaitLine::SetWaitPoints(std::vector<eng::Transform*> points, bool hasOrder) {
    _waitPoints.assign(points.begin(), points.end());
    _waitPointHasOrder = hasOrder;
}

int VQCustomerWaitLine::_ValidPointCount() const {
    int n = 0;
    while (size_t(n) < _waitPoints.size() && _waitPoints[size_t(n)])
        ++n;
    return n;
}

void VQCustomerWaitLine::_ForgetGoneHolders() const {
    std::vector<std::pair<int, eng::HandleId>> gone;
    for (const auto& [index, holder] : _occupiedPointIndexCache)
        if (!holder) gone.emplace_back(index, holder.Id());
    // Removal waits for a second pass, since taking entries out during the loop above would
    // disturb its iteration.
    for (const auto& [index, id] : gone) {
        _occupiedPointIndexCache.Remove(index);
        // The id entry goes only if it still names this index, so a claim recorded for another
        // point survives.
        const int* held = _occupiedPointCache.Find(id);
        if (held && *held == index) _occupiedPointCache.Remove(id);
    }
}

int VQCustomerWaitLine::GetWaitPointCount() const {
    return int(_waitPoints.size());
}

eng::Transform* VQCustomerWaitLine::GetWaitPointAt(int index) const {
    if (index < 0 || size_t(index) >= _waitPoints.size()) return nullptr;
    return _waitPoints[size_t(index)].Get();
}

int VQCustomerWaitLine::GetCurrentOccuypingPointCount() const {
    _ForgetGoneHolders();
    return int(_occupiedPointCache.Count());
}

bool VQCustomerWaitLine::IsFull() const {
    _ForgetGoneHolders();
    // A line without points counts as full, so nobody is sent to it.
    return _waitPoints.empty() || _occupiedPointCache.Count() >= _waitPoints.size();
}

int VQCustomerWaitLine::GetOccupyedPointIndex(eng::Object* holder) const {
    eng::Ref<eng::Object> ref(holder);
    if (!ref) return -1;
    const int* index = _occupiedPointCache.Find(ref.Id());
    return index ? *index : -1;
}

int VQCustomerWaitLine::_ChooseIndex(eng::Object* holder) const {
    _ForgetGoneHolders();
    const int own = GetOccupyedPointIndex(holder);
    if (own >= 0) return own;
    if (IsFull()) return -1;
    const int count = int(_waitPoints.size());
    if (_waitPointHasOrder) {
        // The lowest free point of the run at the tail; a held last point leaves no candidate.
        int candidate = -1;
        // Walks from the tail towards the front and stops at the first held point. With 5 points
        // and 0 and 1 held, it passes 4, 3 and 2 and returns 2; with 0 and 3 held it returns 4,
        // and the gap at 1 and 2 is not offered.
        for (int i = count - 1; i >= 0; --i) {
            if (_occupiedPointIndexCache.Contains(i)) break;
            candidate = i;
        }
        return candidate;
    }
    std::vector<int> free;
    for (int i = 0; i < count; ++i)
        if (!_occupiedPointIndexCache.Contains(i)) free.push_back(i);
    if (free.empty()) return -1;
    if (free.size() > 1) UtilShuffler::ShuffleList(free, 5);
    return free.front();
}

eng::Transform* VQCustomerWaitLine::OccupyPoint(eng::Object* holder) {
    const int index = _ChooseIndex(holder);
    eng::Transform* point = GetWaitPointAt(index);
    // Leaves before anything is recorded, so a missing point is never claimed.
    if (!point) return nullptr;
    eng::Ref<eng::Object> ref(holder);
    // A null holder still gets a point back but claims nothing, and a holder that already has one
    // keeps its entries.
    if (ref && GetOccupyedPointIndex(holder) < 0) {
        _occupiedPointCache.Set(ref.Id(), index);
        _occupiedPointIndexCache.Set(index, ref);
    }
    return point;
}

eng::Transform* VQCustomerWaitLine::OccupyTail(eng::Object* holder) {
    return OccupyPoint(holder);
}

// A null holder owns no point, so the choice is made as for a newcomer. In an unordered line with
// several free points each call shuffles again, so a later OccupyPoint may give a different one.
eng::Transform* VQCustomerWaitLine::PeekPoint() {
    return GetWaitPointAt(_ChooseIndex(nullptr));
}

void VQCustomerWaitLine::UnoccupyPoint(eng::Object* holder) {
    eng::Ref<eng::Object> ref(holder);
    if (!ref) return;
    const int* index = _occupiedPointCache.Find(ref.Id());
    if (!index) return;
    _occupiedPointIndexCache.Remove(*index);
    // This removal comes last because index points into the entry it deletes.
    _occupiedPointCache.Remove(ref.Id());
}

void VQCustomerWaitLine::ChangeOccupyingPoint(eng::Object* holder, int newWaitPointIndex) {
    eng::Ref<eng::Object> ref(holder);
    if (!ref) return;
    _ForgetGoneHolders();
    if (const int* old = _occupiedPointCache.Find(ref.Id())) {
        if (_occupiedPointIndexCache.Contains(*old)) {
            _occupiedPointIndexCache.Remove(*old);
            _occupiedPointCache.Remove(ref.Id());
        }
    }
    _occupiedPointCache.Set(ref.Id(), newWaitPointIndex);
    _occupiedPointIndexCache.Set(newWaitPointIndex, ref);
}

int VQCustomerWaitLine::GetEmptyPointInFrontOf(int index) const {
    if (index <= 0) return -1;
    _ForgetGoneHolders();
    return _occupiedPointIndexCache.Contains(index - 1) ? -1 : index - 1;
}

void VQCustomerWaitLine::Cleanup() {
    _occupiedPointCache.Clear();
    _occupiedPointIndexCache.Clear();
}

}  // namespace cafe
