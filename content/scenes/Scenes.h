#pragma once
#include <string>
// The builders of the start-up scenes, one file each.
#include "engine/core/Math.h"

namespace eng {
class Canvas;
class Image;
class Scene;
}  // namespace eng

namespace cafe::content {

void BuildSplash(eng::Scene& scene);
// What the splash scene builds before anything else, both persistent: the service hub, and the
// designer tables the save manager's first frame already reads (built first).
void BuildHub();
void BuildStaticData();
void BuildSplashLoading(eng::Scene& scene);
void BuildPlay(eng::Scene& scene);
void BuildMain(eng::Scene& scene);
// The city and cafe with walkers, for looking at the world on its own ("--demo world").
inline constexpr const char* kSceneWorldPreview = "world_preview";
void BuildWorldPreview(eng::Scene& scene);
// The world preview held still on one view instead of its tour: "shopfront" (the cafe from the
// street, open), "counter" (the coffee machine close up), "interior" (the room with its
// section's light map), "label" (the open sign read through the window). False for another name.
bool SetWorldPreviewView(const std::string& view);
// Whether `view` names one of the world preview's still views.
bool IsWorldPreviewView(const std::string& view);
// The player in the shipped city with the cafe open and walk-in customers ("--demo player").
inline constexpr const char* kScenePlayerCity = "player_city";
void BuildPlayerCity(eng::Scene& scene);
// The play scene's warm sun as "Directional Light".
void AddWarmSun();

// The start-up screens' pictures, drawn by the image generator.
inline constexpr const char* kGameLogoSprite = "Sprites/Splash/GameLogo";
inline constexpr const char* kStudioLogoSprite = "Sprites/Splash/StudioLogo";

// A warm backdrop over the whole canvas, behind everything else on it.
void Backdrop(eng::Canvas* canvas);
// A logo picture at a place and size in reference units (1920 x 1080, centre origin).
eng::Image* Logo(eng::Canvas* canvas, const char* name, const char* sprite, eng::Vector2 position,
                 eng::Vector2 size);

}  // namespace cafe::content
