#pragma once
// The staff's shared body: a capsule person in the cafe's uniform (shirt, apron and cap in the
// staff member's own colours), hands, a remaining-hire label, a job-seeking sign, a camera near
// the face for the player's dialogs, an outline, a tappable collider, a navigation agent and,
// for the tree-driven kinds, a behaviour tree.
#include "engine/core/Math.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfNPCStaffBase;
}

namespace cafe::content {

struct StaffLook {
    DescriptorElement::VQStaffType type = DescriptorElement::VQStaffType::Barista1;
    VQObjectPoolItemType itemType = VQObjectPoolItemType::VQPfNPCStaffBarista1;
    eng::Color shirt{0.95f, 0.95f, 0.92f, 1};
    eng::Color apron{0.35f, 0.22f, 0.14f, 1};
    eng::Color cap{0.35f, 0.22f, 0.14f, 1};
    eng::Color skin{0.93f, 0.78f, 0.65f, 1};
    eng::Color hair{0.25f, 0.17f, 0.1f, 1};
    // The behaviour-tree graph the staff member runs; empty for a barista's own state machine.
    const char* graph = nullptr;
};

class StaffBody {
public:
    // Puts on the component of the staff member's kind; `carryPoint` is where a carried tray or
    // box sits, held in front of the chest.
    using AddStaff = cafe::VQPfNPCStaffBase* (*)(eng::GameObject*, eng::Transform* carryPoint);
    // The whole staff member.
    static eng::GameObject* Build(const StaffLook& look, AddStaff addStaff, eng::Transform* parent);
};

}  // namespace cafe::content
