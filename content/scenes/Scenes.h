#pragma once
// The builders of the start-up scenes, one file each.
namespace eng {
class Canvas;
class Image;
class Scene;
}  // namespace eng

namespace cafe::content {

void BuildSplash(eng::Scene& scene);
void BuildSplashLoading(eng::Scene& scene);
void BuildPlay(eng::Scene& scene);
void BuildMain(eng::Scene& scene);

// The studio logo image both start-up screens show.
eng::Image* Logo(eng::Canvas* canvas);

}  // namespace cafe::content
