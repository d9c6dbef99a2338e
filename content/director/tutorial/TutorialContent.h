#pragma once
// Templates of the hint widgets, the target marker and the guide line. Registered before the
// core content so they take the place of the pool's stand-ins.
namespace cafe::content {

void RegisterTutorialContent();

}  // namespace cafe::content
