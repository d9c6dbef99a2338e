#pragma once
// The city template 10101: the street block with the cafe, registered under its pool path.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content::city {

eng::GameObject* BuildVQPfCity1(eng::Transform* parent);
void RegisterCityTemplates();

}  // namespace cafe::content::city
