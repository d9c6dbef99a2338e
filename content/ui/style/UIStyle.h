#pragma once
// The one look of every screen: palette, fonts and sizes, and builders for the kit's parts
// (panels, headers, button faces, counters, bars, toggles, badges, stars and the dimmed blocker
// behind dialogs). Sizes are in reference units of the 1920 x 1080 canvas; nothing readable is
// smaller than kTextSmall and no control smaller than kControlMin.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace eng {
class Transform;
class Sprite;
}  // namespace eng

namespace cafe {
class VQPfUIBadge;
class VQPfUISimpleButton;
class VQPfUISimpleContinuousButton;
class VQPfUIMoney;
class VQPfUIProgressBarEx;
class VQPfUIStarProgress;
class VQUISimpleToggle;
class VQUISimpleTrippleToggle;
}  // namespace cafe

namespace cafe::content {

class UIStyle {
public:
    // Palette.
    static constexpr eng::Color kInk{0.18f, 0.14f, 0.19f, 1};    // text on light panels
    static constexpr eng::Color kPaper{1.f, 0.973f, 0.933f, 1};  // panel body
    static constexpr eng::Color kWhite{1, 1, 1, 1};
    static constexpr eng::Color kAccent{0.96f, 0.60f, 0.24f, 1};  // headers, highlights
    static constexpr eng::Color kGood{0.36f, 0.78f, 0.35f, 1};
    static constexpr eng::Color kBad{0.94f, 0.35f, 0.35f, 1};
    static constexpr eng::Color kMuted{0.45f, 0.40f, 0.45f, 1};
    static constexpr eng::Color kOutline{0.12f, 0.08f, 0.12f, 0.9f};  // text outline over the world
    static constexpr eng::Color kDim{0.08f, 0.05f, 0.10f, 0.7f};      // the blocker behind dialogs

    // Fonts and sizes.
    static constexpr std::string_view kFont = "DejaVuSans";
    static constexpr std::string_view kFontBold = "DejaVuSans-Bold";
    static constexpr float kTextSmall = 28;
    static constexpr float kTextBody = 34;
    static constexpr float kTextButton = 40;
    static constexpr float kTextTitle = 56;
    static constexpr float kControlMin = 96;

    // Clear: an invisible face over art drawn by its owner (tabs, cards).
    enum class Face { Primary, Secondary, Cancel, Round, Clear };

    static eng::Sprite* Sprite(const std::string& path);

    static eng::Image* Panel(std::string name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size);
    static eng::Image* Inset(std::string name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size);
    // A coloured band across the top of a panel with a bold title.
    static eng::Text* Header(eng::Transform* panel, std::string_view title, float height = 112);
    // A label; `outlined` for text drawn straight over the 3D view.
    static eng::Text* Label(std::string name, eng::Transform* parent, std::string_view text, float size,
                            eng::Vector2 pos, eng::Vector2 box, eng::Color color = kInk, bool bold = false,
                            eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter, bool outlined = false);
    static eng::Image* Icon(std::string name, eng::Transform* parent, const std::string& sprite,
                            eng::Vector2 pos, eng::Vector2 size);
    // A full-screen dimmed image that takes every touch behind a dialog.
    static eng::Image* Blocker(eng::Transform* parent);

    static VQPfUIBadge* Badge(eng::Transform* parent, eng::Vector2 pos);
    // A button with a normal and a greyed disabled face, a title, an optional icon, a badge and
    // the press bounce.
    static VQPfUISimpleButton* Button(std::string name, eng::Transform* parent, Face face,
                                      std::string_view title, eng::Vector2 pos, eng::Vector2 size,
                                      const std::string& icon = {});
    static VQPfUISimpleContinuousButton* ContinuousButton(std::string name, eng::Transform* parent, Face face,
                                                          std::string_view title, eng::Vector2 pos,
                                                          eng::Vector2 size, const std::string& icon = {});
    // A currency counter: icon, value and an optional add button.
    static VQPfUIMoney* Counter(std::string name, eng::Transform* parent, const std::string& icon,
                                eng::Vector2 pos, bool withAdd);
    static VQPfUIProgressBarEx* Bar(std::string name, eng::Transform* parent, eng::Vector2 pos,
                                    eng::Vector2 size, const std::string& icon = {});
    static VQUISimpleToggle* Toggle(std::string name, eng::Transform* parent, eng::Vector2 pos);
    static VQUISimpleTrippleToggle* TripleToggle(std::string name, eng::Transform* parent, eng::Vector2 pos);
    // Stretches a built widget over its parent.
    static void Fill(eng::Component* widget);
    static VQPfUIStarProgress* Stars(std::string name, eng::Transform* parent, eng::Vector2 pos, int count,
                                     float starSize);
};

}  // namespace cafe::content
