#pragma once
// Reruns its child until the tree's object holds the first point of the line.
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/bt/customer/visit/VQBTRepeatDecorator.h"

namespace cafe {

class VQBTRepeatUntilFirstWaitLine : public VQBTRepeatDecorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTRepeatUntilFirstWaitLine>& f);
    bool CanExecute() const override;
    VQSharedWaitLine CurrentWaitLine;
};

}  // namespace cafe
