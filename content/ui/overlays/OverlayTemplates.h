#pragma once
// Registration of the screen arrow's and the scene fade's templates, one builder file each.
namespace cafe::content {

void RegisterTargetIndicatorTemplate();
void RegisterSceneFadeTemplate();

}  // namespace cafe::content
