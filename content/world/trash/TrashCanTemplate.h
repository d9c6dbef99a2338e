#pragma once
// The trash cans the city and the cafe place: a bin on the floor taking thrown boxes through a
// trigger over its opening, standing on a solid body, with the points where a busser or the
// player stands and where the guide points.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content {

// The outdoor can: a green bin with a lid hinged at the back. Approached from -z.
eng::GameObject* BuildVQPfTrashCan(eng::Transform* parent);
// The indoor can: a grey open bin without a lid.
eng::GameObject* BuildVQPfTrashCanIndoor(eng::Transform* parent);

}  // namespace cafe::content
