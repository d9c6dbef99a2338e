/*
 * Setters that write straight into the members of a staff object or its animator bridge, with no
 * lookup and no check of what they are given. SetStaff takes the fields of the staff base class,
 * with its pointers bundled in StaffParts, while the busser and clerk setters add the one
 * transform that type needs. They touch different fields, so they can be called in any order.
 */
#pragma once
// Designer access for the staff templates: the values a designer sets on a staff member and its
// animator bridge.
#include "engine/anim/Animator.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/anim/VQAnimStaff.h"
#include "game/characters/staff/VQPfNPCStaffBase.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"
#include "game/characters/staff/VQPfNPCStaffJobSeekingSign.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"
#include "game/characters/staff/VQPfStaffRemainedTime.h"

template <>
struct eng::Designer<struct StaffContentTag> {
    struct StaffParts {
        cafe::VQAnimStaff* anim = nullptr;
        cafe::VQPfStaffRemainedTime* label = nullptr;
        eng::FreeLookCamera* camera = nullptr;
        eng::OutlineHighlight* outline = nullptr;
        eng::Collider* collider = nullptr;
        cafe::VQPfNPCStaffJobSeekingSign* sign = nullptr;
    };
    // All six pointers are written on each call, so a part left at its null default clears that
    // field instead of keeping the earlier value.
    static void SetStaff(cafe::VQPfNPCStaffBase& s, cafe::DescriptorElement::VQStaffType type,
                         cafe::VQObjectPoolItemType itemType, const StaffParts& p) {
        s._objectItemType = itemType;
        s._staffType = type;
        s._anim = p.anim;
        s._uiRemainedTime = p.label;
        s._cmFreeLookForPlayer = p.camera;
        s._outline = p.outline;
        s._collider = p.collider;
        s._jobSeekingSign = p.sign;
    }
    static void SetBusser(cafe::VQPfNPCStaffBusser& s, eng::Transform* parentTrayTrash) {
        s._parentTrayTrash = parentTrayTrash;
    }
    static void SetClerk(cafe::VQPfNPCStaffStockClerk& s, eng::Transform* parentBox) {
        s._parentBox = parentBox;
    }
    static void SetAnim(cafe::VQAnimStaff& a, eng::Animator* body, eng::Animator* arms) {
        a._animator = body;
        a._animatorUpper = arms;
    }
};
