#pragma once
// Shared pieces of the hint templates: their sprites, their canvas and localised labels.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace eng {
class Canvas;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace eng

namespace cafe::content {

// Registers the template of a pool item type unless one is registered already: the pool keeps
// the template it found, so a template is never replaced while the process runs.
void RegisterTemplateOnce(VQObjectPoolItemType type, eng::TemplateBuilder builder);
// A sprite of assets/Sprites/Tutorial (drawn by tools/make_tutorial_sprites), made once and kept.
eng::Sprite* TutorialSprite(std::string_view name, int width, int height, eng::Vector4 border = eng::Vector4{0});
// A screen-space canvas root of its own that sorts above the HUD.
eng::Canvas* CreateHintCanvas(std::string name, eng::Transform* parent, int sortingOrder);
// A rectangle stretched over its parent.
eng::RectTransform* CreateFullRect(std::string name, eng::Transform* parent);
// An image showing a sprite that takes no hits.
eng::Image* CreateSpriteImage(std::string name, eng::Transform* parent, eng::Sprite* sprite, eng::Vector2 position,
                              eng::Vector2 size);
// A hand hint's objects: its own canvas (named after the type), a full-screen pivot and the
// pointing hand, whose rect pivot is the fingertip so the tip lands on the target.
struct HandHintParts {
    eng::Canvas* canvas = nullptr;
    eng::RectTransform* pivot = nullptr;
    eng::RectTransform* hand = nullptr;
};
HandHintParts CreateHandHint(VQObjectPoolItemType type, eng::Transform* parent);
// The term's text when the localisation front end exists, else the English line given.
std::string LocalizedOr(std::string_view termKey, std::string_view english);
// A centred, wrapped label in the game's dark ink.
eng::Text* CreateLabel(std::string name, eng::Transform* parent, std::string_view text, float fontSize,
                       eng::Vector2 position, eng::Vector2 size);

// The pointing hand's fingertip in its sprite (pivot fractions).
inline constexpr eng::Vector2 kHandFingertipPivot{96.f / 256.f, 1.f - 14.f / 256.f};

}  // namespace cafe::content
