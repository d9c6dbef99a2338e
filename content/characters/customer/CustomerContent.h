#pragma once
// Content of the walk-in customers: the six customer templates (19001-19006), the recipe bubble
// (12001), the delivery desk's dummy customer and the city's spawn points, plus the tree
// registration they need and their load-time checks.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class VQNPCSpawnPoints;
class VQPfNPCCustomerDummy;
}  // namespace cafe

namespace cafe::content {

// Registers the tree types, properties and tasks, then the customer and bubble templates.
void RegisterCustomerContent();
eng::GameObject* BuildChatDialogRecipe(eng::Transform* parent);
// The dummy customer as a child of the delivery desk.
VQPfNPCCustomerDummy* BuildNPCCustomerDummy(eng::Transform* desk);
// Spawn points at the given pavement ends (local to the city); each end pairs with the opposite one.
VQNPCSpawnPoints* AddCustomerSpawnPoints(eng::Transform* city, const std::vector<eng::Vector3>& pavementEnds);
// Every behaviour graph loads clean, and both emotion sprites of the bubble exist.
std::vector<std::string> CheckCustomerContent();

}  // namespace cafe::content
