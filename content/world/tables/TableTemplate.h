#pragma once
// A table with its chairs: the table model and its footprint, and per chair the seat a customer
// sits on, the tray's place on the top in front of it and the spot beside it where a busser
// stands to clear it.
#include <vector>

#include "engine/core/Math.h"

#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

struct TableSeat {
    // Where the chair stands, on the floor, and the yaw that turns it to face the table.
    eng::Vector3 chair;
    float yaw;
    // The tray's place on the top, and the busser's spot on the floor.
    eng::Vector3 food;
    eng::Vector3 cleaning;
};

struct TableLook {
    VQObjectPoolItemType itemType;
    VQInteractableType::VQType tableType;
    // The table alone (width, height, depth) and the footprint with its chairs (x, z).
    eng::Vector3 size;
    eng::Vector2 footprint;
    // The table's part of the furniture model ("Models/Tables").
    const char* model;
    std::vector<TableSeat> seats;
};

inline constexpr float kTableHeight = 0.75f;
inline constexpr float kSeatHeight = 0.46f;

eng::GameObject* BuildTable(eng::Transform* parent, const TableLook& look);

// Pooled: the round table for two (11501) and the square table for four (11502).
eng::GameObject* BuildVQPfTableTableAnd2Chair(eng::Transform* parent);
eng::GameObject* BuildVQPfTableTableAnd4Chair(eng::Transform* parent);
void RegisterTableTemplates();

}  // namespace cafe::content
