#pragma once
// The delivery rider template 19201: a rider in helmet and service jacket with an insulated
// delivery backpack, who carries the bag in the right hand.
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

eng::GameObject* BuildNPCDeliveryMan(eng::Transform* parent);
void RegisterDeliveryManContent();
std::vector<std::string> CheckDeliveryManContent();

}  // namespace cafe::content
