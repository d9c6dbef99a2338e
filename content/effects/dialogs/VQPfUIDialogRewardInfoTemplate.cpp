// The reward bubble and its row: a speech bubble whose frame wraps a three-column grid of rows,
// each row an icon over its amount or chance. The bubble has no pool type: a holder instantiates
// it from its path and fills it with rows made from the row's path.
#include "content/effects/EffectsContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/dialogs/VQPfUIDialogRewardInfo.h"

// Wires finished objects into the two components by writing their underscore fields directly; the
// builders below create everything first and call these setters last. The tag is declared right in
// the template argument and must stay unique across the program, since a second specialisation
// under the same tag would be a second definition of one type.
template <>
struct eng::Designer<struct RewardInfoTemplateTag> {
    static void Bubble(cafe::VQPfUIDialogRewardInfo& d, eng::RectTransform* pivot, eng::Image* frame,
                       eng::Image* arrow, eng::RectTransform* left, eng::RectTransform* right,
                       cafe::VQUILayoutGrid* grid) {
        d._pivotMove = pivot;
        d._imageChatFrame = frame;
        d._imageChatFrameArrow = arrow;
        d._posBottomLeft = left;
        d._posBottomRight = right;
        d._layout = grid;
    }
    static void Grid(cafe::VQUILayoutGrid& g, int perLine, eng::Vector2 cell, float gap) {
        g._countPerLine = perLine;
        g._sizeOfItem = cell;
        g._gapX = gap;
        g._gapY = gap;
    }
    static void Row(cafe::VQPfUIDialogRewardInfoItem& r, eng::Image* icon, eng::Text* value) {
        r._imgIcon = icon;
        r._textValue = value;
    }
};

namespace cafe::content {

namespace {
// Both the side of the square tail and the basis of the frame's height above the pivot, so the two
// move together when it changes.
constexpr float kTail = 36;
// Shared by the frame size, the grid and the row's own rect. The icon and label offsets in the row
// are fixed numbers and do not follow a change made here.
const eng::Vector2 kCell{120, 132};
}  // namespace

const char* const kRewardInfoPath = "Prefabs/Effect/VQPfUIDialogRewardInfo";
const char* const kRewardInfoItemPath = "Prefabs/Effect/VQPfUIDialogRewardInfoItem";

void RegisterRewardInfoTemplates() {
    eng::Templates::Register(kRewardInfoPath, [](eng::Transform* parent) {
        using D = eng::Designer<RewardInfoTemplateTag>;
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("VQPfUIDialogRewardInfo", parent, 820);
        const eng::Vector2 mid{0.5f, 0.5f};
        eng::RectTransform* pivot = eng::UIFactory::CreateRect("PivotMove", canvas->transform(), mid, mid, {0, 0}, {0, 0});
        // Sized for one full line of cells: 3 * 120 + 48 = 408 wide and 132 + 48 = 180 high. Three
        // cells with two gaps of 12 take 384, which leaves 12 on either side.
        eng::Image* frame = eng::UIFactory::CreateImage("Frame", pivot, {0, kTail - 6}, {3 * kCell.x + 48, kCell.y + 48});
        // With the pivot on the bottom edge, a taller frame grows upwards and the tail stays put.
        frame->rectTransform()->SetPivot({0.5f, 0.f});
        frame->SetSprite(UIStyle::Sprite("Sprites/UI/Bubble"));
        frame->SetType(eng::Image::Type::Sliced);
        frame->SetRaycastTarget(false);
        auto end = [&](const char* name, float x) {
            return eng::UIFactory::CreateRect(name, frame->transform(), {0.5f, 0}, {0.5f, 0}, {x, 6}, {0, 0});
        };
        eng::RectTransform* left = end("PosBottomLeft", -120);
        eng::RectTransform* right = end("PosBottomRight", 120);
        eng::Image* arrow = UIStyle::Icon("Arrow", frame->transform(), "Sprites/UI/BubbleTail", {0, 0}, {kTail, kTail});
        // Anchored to the frame's bottom edge and hung by its own top edge, the tail runs from y =
        // 30 down to -6, so its tip ends 6 units under PivotMove.
        arrow->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
        arrow->rectTransform()->SetPivot({0.5f, 1.f});
        arrow->SetRaycastTarget(false);
        eng::RectTransform* rows = eng::UIFactory::CreateRect("Rows", frame->transform(), mid, mid, {0, 0}, {0, 0});
        auto* grid = rows->gameObject()->AddComponent<VQUILayoutGrid>();
        D::Grid(*grid, 3, kCell, 12);
        auto* dialog = canvas->gameObject()->AddComponent<VQPfUIDialogRewardInfo>();
        D::Bubble(*dialog, pivot, frame, arrow, left, right, grid);
        return canvas->gameObject();
    });
    eng::Templates::Register(kRewardInfoItemPath, [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::RectTransform* row = eng::UIFactory::CreateRect("VQPfUIDialogRewardInfoItem", parent, {0.5f, 0.5f},
                                                             {0.5f, 0.5f}, {0, 0}, kCell);
        // Offsets count from the row's centre. The icon spans y -20 to 60 and the label -66 to
        // -26, so they stay 6 apart and the label ends on the bottom edge of the 132 high cell.
        eng::Image* icon = UIStyle::Icon("Icon", row, "Sprites/Icons/Currency/Money", {0, 20}, {80, 80});
        icon->SetRaycastTarget(false);
        eng::Text* value = UIStyle::Label("Value", row, "", UIStyle::kTextSmall, {0, -46}, {kCell.x, 40},
                                          UIStyle::kInk, true);
        value->SetSupportRichText(true);
        value->SetRaycastTarget(false);
        auto* item = row->gameObject()->AddComponent<VQPfUIDialogRewardInfoItem>();
        eng::Designer<RewardInfoTemplateTag>::Row(*item, icon, value);
        return row->gameObject();
    });
}

}  // namespace cafe::content
