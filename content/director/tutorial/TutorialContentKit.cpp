/*
 * Holds the building blocks the tutorial templates are assembled from: guarded registration,
 * cached sprites, canvases, images and labels. The builders pass the parent down and return the
 * new object, so a template nests its parts by feeding one result into the next call. The sprite
 * cache is the only state kept between calls.
 */
#include "content/director/tutorial/TutorialContentKit.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe::content {

void RegisterTemplateOnce(VQObjectPoolItemType type, eng::TemplateBuilder builder) {
    const std::string path = ObjectPoolItemTypes::PathOf(type);
    if (!eng::Templates::Exists(path)) eng::Templates::Register(path, std::move(builder));
}

eng::Sprite* TutorialSprite(std::string_view name, int width, int height, eng::Vector4 border) {
    // Keyed by name alone, so the size and border of the first successful load hold for later
    // calls with that name; callers sharing a sprite should pass the same values. The transparent
    // comparator lets a string_view be looked up without building a string.
    static std::map<std::string, eng::Ref<eng::Sprite>, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) {
        // An entry can hold an empty reference, after a failed load or once the sprite is gone. It
        // then falls through and loads again.
        if (eng::Sprite* s = it->second.Get()) return s;
    }
    const std::string path = "Sprites/Tutorial/" + std::string(name);
    eng::Sprite* sprite = eng::Sprite::FromPath(path, width, height, border);
    if (sprite) sprite->SetName(std::string(name));
    cache[std::string(name)] = sprite;
    return sprite;
}

eng::Canvas* CreateHintCanvas(std::string name, eng::Transform* parent, int sortingOrder) {
    eng::Canvas* canvas = eng::UIFactory::CreateCanvas(std::move(name), parent, sortingOrder);
    // Nested under another canvas it still sorts by its own order.
    canvas->SetOverrideSorting(true);
    return canvas;
}

eng::RectTransform* CreateFullRect(std::string name, eng::Transform* parent) {
    // Anchors at (0, 0) and (1, 1) with zero offsets make the rectangle follow its parent's size.
    return eng::UIFactory::CreateRect(std::move(name), parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

eng::Image* CreateSpriteImage(std::string name, eng::Transform* parent, eng::Sprite* sprite, eng::Vector2 position,
                              eng::Vector2 size) {
    eng::Image* image = eng::UIFactory::CreateImage(std::move(name), parent, position, size);
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

HandHintParts CreateHandHint(VQObjectPoolItemType type, eng::Transform* parent) {
    HandHintParts parts;
    // The highest order among the hint canvases: the dialogs use 220, the checkout bubble 230 and
    // the arrow 240, so the hand is drawn over them.
    parts.canvas = CreateHintCanvas(ObjectPoolItemTypes::NameOf(type), parent, 250);
    parts.pivot = CreateFullRect("Pivot", parts.canvas->transform());
    eng::Image* hand =
        CreateSpriteImage("Hand", parts.pivot, TutorialSprite("TutorialHand", 256, 256), {0, 0}, {150, 150});
    parts.hand = hand->rectTransform();
    // The pivot is (0.375, about 0.945). On the 150 unit image that is 56.25 from the left edge
    // and about 8.2 below the top, so moving or turning the hand happens about the fingertip.
    parts.hand->SetPivot(kHandFingertipPivot);
    return parts;
}

std::string LocalizedOr(std::string_view termKey, std::string_view english) {
    if (VQLocaleHandler* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr) {
        std::string text = locale->GetLocalizedString(termKey);
        // An empty text or the key handed back unchanged counts as untranslated, and the English
        // line is used.
        if (!text.empty() && text != termKey) return text;
    }
    return std::string(english);
}

eng::Text* CreateLabel(std::string name, eng::Transform* parent, std::string_view text, float fontSize,
                       eng::Vector2 position, eng::Vector2 size) {
    eng::Text* label = eng::UIFactory::CreateText(std::move(name), parent, text, fontSize, position, size);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetColor(eng::Color{0.16f, 0.2f, 0.3f, 1.f});
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace cafe::content
