/*
 * Fills one recipe card from the static recipe table and the locale names, and reports its acquire
 * tap through a callback. Awake checks the designer references and sets the flag that drawing
 * depends on. Setting a recipe redraws the card at once, and Start draws it again, so it does not
 * matter which of the two comes first. Ingredient names are joined into one string, then split
 * over two text fields.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/static/VQStaticData.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

namespace {

void SetActive(const eng::Ref<eng::Transform>& t, bool on) {
    if (eng::Transform* p = t.Get()) p->gameObject()->SetActive(on);
}

// Code points, so that a translated name counts as it reads.
size_t Units(std::string_view s) {
    // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a two-byte letter
    // such as é adds 1.
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Strips spaces and tabs at both ends only; a comma at the end of a line stays. Blank input gives
// an empty string.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

// The text must not be empty, or size() - 1 would wrap around; the loop in _SplitStrings calls
// this only while characters remain.
size_t VQPfUIOrderAppPageManageRecipeItem::_FindNextSplitIndex(std::string_view text, size_t from) {
    const size_t at = text.find_first_of(", ", from);
    return at == std::string_view::npos ? text.size() - 1 : at;
}

// With limit 12, "Milk,Coffee,Sugar" is cut into "Milk," (5), "Coffee," (7) and "Sugar" (5). The
// first two make exactly 12 and stay; the third would make 17, so the result is "Milk,Coffee," and
// "Sugar". A space also ends a piece, so a name of two words can be divided between the lines.
std::pair<std::string, std::string> VQPfUIOrderAppPageManageRecipeItem::_SplitStrings(std::string_view text,
                                                                                       size_t limit) {
    std::string first, second;
    bool overflow = false;
    for (size_t pos = 0; pos < text.size();) {
        const size_t end = _FindNextSplitIndex(text, pos);
        const std::string_view piece = text.substr(pos, end - pos + 1);
        // Once overflow is set, even a short piece that would still fit goes to the second line,
        // which keeps the ingredients in order.
        if (overflow || (!first.empty() && Units(first) + Units(piece) > limit)) {
            second += piece;
            overflow = true;
        } else {
            first += piece;
        }
        pos = end + 1;
    }
    return {Trim(first), Trim(second)};
}

// If a required reference is unset, _alive stays false and _UpdateUI does nothing, which is why
// that method can use most references without a null check. _btnForLocked is optional and is
// tested separately.
void VQPfUIOrderAppPageManageRecipeItem::Awake() {
    if (!_pivot || !_iconRecipe || !_rootLocked || !_rootUnlocked || !_textUnlockCondition || !_textRecipeName ||
        !_textIngredient || !_textIngredientExtended || !_textRecipeAcquirePrice || !_rootAcquired ||
        !_rootNotAcquired || !_btnAcquire || !_btnAcquireForFree || !_parentArrowTutorial)
        return;
    _alive = true;
    eng::Ref<VQPfUIOrderAppPageManageRecipeItem> self(this);
    auto acquire = [self](VQPfUISimpleButton*) {
        if (auto* card = self.Get()) card->_OnButtonAcquire();
    };
    // The priced and the free button share one handler, since the card shows just one of them at a
    // time.
    _btnAcquire->OnButtonClicked = acquire;
    _btnAcquireForFree->OnButtonClicked = acquire;
    if (VQPfUISimpleButton* locked = _btnForLocked.Get()) {
        locked->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* card = self.Get()) card->_OnButtonForLocked();
        };
    }
}

void VQPfUIOrderAppPageManageRecipeItem::Start() {
    _UpdateUI();
}

void VQPfUIOrderAppPageManageRecipeItem::OnDisable() {
    _RemoveHand();
}

void VQPfUIOrderAppPageManageRecipeItem::SetItemType(VQRecipeType recipe) {
    _recipeType = recipe;
    _UpdateUI();
}

void VQPfUIOrderAppPageManageRecipeItem::ShowItem(bool show) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
}

// Falls back to the card's own transform when no centre marker is set.
eng::Vector3 VQPfUIOrderAppPageManageRecipeItem::GetCenterPosition() const {
    if (const eng::RectTransform* center = _posCenter.Get()) return center->position();
    return transform()->position();
}

// Leaves the card as it was if it is not bound, has no recipe, or a manager, the city or the
// recipe's record is absent.
void VQPfUIOrderAppPageManageRecipeItem::_UpdateUI() {
    if (!_alive || _recipeType == VQRecipeType::None || !Managers::HasInstance() || !VQStaticData::HasInstance() ||
        !VQLocaleHandler::HasInstance() || !OrderAppLookup::City())
        return;
    const VQStaticDataRecipeInfo* recipes = VQStaticData::Instance()->RecipeInfo();
    const auto* recipe = recipes ? recipes->RecipeInfoOf(_recipeType) : nullptr;
    if (!recipe) return;
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    _textRecipeName->SetText(locale->NameOf(_recipeType));
    _iconRecipe->SetSprite(recipe->RecipeIcon.empty() ? nullptr : eng::Sprite::Load(recipe->RecipeIcon));
    SetActive(_rootLocked, false);
    SetActive(_rootUnlocked, true);

    // Cards are refilled with other recipes, so both lines are cleared first; otherwise a recipe
    // without ingredients would keep the previous one's text.
    _textIngredient->SetText("");
    _textIngredientExtended->SetText("");
    if (!recipe->Ingredients.empty()) {
        std::string names;
        for (const auto& line : recipe->Ingredients) {
            if (!names.empty()) names += ",";
            names += locale->NameOf(line.IngredientType);
        }
        auto [first, second] = _SplitStrings(names, kIngredientLineLimit);
        _textIngredient->SetText(first);
        _textIngredientExtended->SetText(second);
    }

    const float price = recipe->RecipeAcquiringPrice;
    _textRecipeAcquirePrice->SetText(AfxGlobal::PriceToString(price, false, true, true));
    // The price is a float, so it is compared with zero within a tolerance to choose the free or
    // the priced button.
    const bool free = AfxGlobal::IsTwoFloatSame(price, 0, 0.0001f);
    _btnAcquire->ShowObject(!free, false);
    _btnAcquireForFree->ShowObject(free, false);
    SetActive(_rootAcquired, true);
    SetActive(_rootNotAcquired, false);
}

// The hand goes before the callback runs, so listeners see the card without it.
void VQPfUIOrderAppPageManageRecipeItem::_OnButtonAcquire() {
    _RemoveHand();
    OnButtonAcquireRecipe(this);
}

// Tells the player which level is needed, and stays silent once the cafe has reached it.
void VQPfUIOrderAppPageManageRecipeItem::_OnButtonForLocked() {
    if (!Managers::HasInstance() || !VQStaticData::HasInstance()) return;
    const VQStaticDataRecipeInfo* recipes = VQStaticData::Instance()->RecipeInfo();
    const auto* recipe = recipes ? recipes->RecipeInfoOf(_recipeType) : nullptr;
    if (!recipe || OrderAppLookup::CafeLevel() >= recipe->UnlockCafeLevel) return;
    Managers::Instance()->UtilShowInformMessageRaiseCafeLevel(recipe->UnlockCafeLevel);
}

// Dropping the reference makes a repeated call harmless, for instance a tap followed by OnDisable.
void VQPfUIOrderAppPageManageRecipeItem::_RemoveHand() {
    if (VQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    _handClick = nullptr;
}

}  // namespace cafe
