/*
 * Turns enum values into term keys and term keys into text in the current language. The static
 * KeyOf functions find or build a key, and the NameOf and DescriptionOf methods pass it to
 * GetLocalizedString, which asks the localisation service. An unknown value mostly becomes an
 * empty key, and that comes out as empty text. One handler lives in a shared slot that Instance
 * fills on first use and OnDestroy clears. AllEnumKeys repeats the value ranges and literal keys
 * used by the lookups, so a new value has to be added in both places.
 */
#include "game/core/helpers/VQLocaleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/SaveDamageNotice.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

namespace {

// Holds the single handler for Instance, HasInstance and OnDestroy. Being a local static, it is
// built on first call, so it is ready even when another static initialiser asks for the handler.
eng::Ref<VQLocaleHandler>& Slot() {
    static eng::Ref<VQLocaleHandler> s;
    return s;
}

using T = VQInteractableType::VQType;

// The number is a plain int32_t, so one struct and one Lookup serve several enums. The keys point
// at string literals and stay valid for the whole run.
struct TypeKey {
    int32_t type;
    const char* key;
};

// Several numbers may share a key: 11, 12 and 13 are all the same front desk here, and
// KeyOfCashierDesk tells them apart. Numbers must not repeat, because Lookup stops at the first
// match and would hide the later entry.
constexpr TypeKey kTypeKeys[] = {
    {11, "CashierDeskFrontDesk"},
    {12, "CashierDeskFrontDesk"},
    {13, "CashierDeskFrontDesk"},
    {31, "CashierDeskDriveThru"},
    {201, "TrashCan"},
    {5001, "CoffeeMachine"},
    {5011, "JuiceMachine"},
    {5021, "BlenderMachine"},
    {6001, "FreeFoodWater"},
    {6002, "FreeFoodIce"},
    {10101, "FoodCoffeeBean"},
    {10102, "FoodMilk"},
    {10103, "FoodCinnamonPowder"},
    {10104, "FoodChocorateSyrup"},
    {10105, "FoodOrange"},
    {10106, "FoodApple"},
    {10107, "FoodStrawberry"},
    {10108, "FoodMango"},
    {10201, "FoodSoda"},
    {10301, "FoodCakeChocolate"},
    {10302, "FoodCakeCheese"},
    {10303, "FoodCakeCarrot"},
    {10304, "FoodCakeBundt"},
    {10305, "FoodCakeCupCake1"},
    {10306, "FoodCakeCupCake2"},
    {10401, "FoodCroissant"},
    {10501, "FoodDonutChoco"},
    {10601, "FoodWaffle"},
    {10701, "FoodMacaron"},
    {10801, "FoodCookieChocolateChip"},
    {10901, "FoodPieApple"},
    {10902, "FoodPieCherry"},
    {11001, "FoodPudding1"},
    {11002, "FoodPudding2"},
    {11101, "FoodTartFruit"},
    {11201, "FoodSandChoco"},
    {20101, "Tumbler"},
    {20201, "Mug"},
    {30101, "BeanShelf"},
    {30201, "PastryCase"},
    {30301, "FridgeSmall"},
    {30302, "FridgeMedium"},
    {30401, "ProductShelf"},
    {30501, "Basket"},
    {40101, "TableAnd2Chair"},
    {40102, "TableAnd4Chair"},
    {50201, "DecoPictureSmall1"},
    {50202, "DecoPictureSmall2"},
    {50203, "DecoPictureSmall3"},
    {50204, "DecoPictureSmall4"},
    {50205, "DecoPictureSmall5"},
    {50206, "DecoPictureSmall6"},
    {50301, "DecoPlantSmall1"},
    {50302, "DecoPlantSmall2"},
    {50303, "DecoPlantSmall3"},
    {50304, "DecoPlantSmall4"},
    {50305, "DecoPlantSmall5"},
    {50306, "DecoPlantSmall6"},
    {50401, "DecoShelfBook1"},
    {50402, "DecoShelfPlant1"},
    {70101, "PlateBeanShelf"},
    {70201, "PlateBasket"},
    {70301, "PlateFridge"},
    {70401, "PlatePastry"},
    {70501, "PlateProductShelf"},
};

// Recipes have their own numbering, so this table cannot be merged with kTypeKeys: 5001 is a
// croissant here and a coffee machine there. Many keys are shared on purpose of the text, as 4001
// here and 10301 there both give FoodCakeChocolate.
constexpr TypeKey kRecipeKeys[] = {
    {1001, "RecipeNameEspresso"},
    {1002, "RecipeNameAmericano"},
    {1003, "RecipeNameCappuccino"},
    {1004, "RecipeNameLatte"},
    {1005, "RecipeNameMocha"},
    {2001, "RecipeNameJuiceOrange"},
    {2002, "RecipeNameJuiceApple"},
    {2101, "RecipeNameSmoothieStrawberry"},
    {2102, "RecipeNameSmoothieMango"},
    {3001, "FoodSoda"},
    {4001, "FoodCakeChocolate"},
    {4002, "FoodCakeCheese"},
    {4003, "FoodCakeCarrot"},
    {4004, "FoodCakeBundt"},
    {4005, "FoodCakeCupCake1"},
    {4006, "FoodCakeCupCake2"},
    {5001, "FoodCroissant"},
    {6001, "FoodDonutChoco"},
    {7001, "FoodWaffle"},
    {8001, "FoodMacaron"},
    {9001, "FoodCookieChocolateChip"},
    {10001, "FoodPieApple"},
    {10002, "FoodPieCherry"},
    {11001, "FoodPudding1"},
    {11002, "FoodPudding2"},
    {12001, "FoodTartFruit"},
    {13001, "FoodSandChoco"},
    {14001, "Tumbler"},
    {15001, "Mug"},
};

// The tab values None (0) and OrderAppMain (1) have no entry and so give an empty key. 500 and 501
// show the same label.
constexpr TypeKey kTabKeys[] = {
    {100, "UIStore"},
    {101, "UIStore_Procuct"},
    {102, "UIStore_Furniture"},
    {103, "UIStore_Decorator"},
    {200, "UIManage"},
    {201, "UIManage_License"},
    {202, "UIManage_MenuPrice"},
    {203, "UIManage_ServiceGrowth"},
    {204, "UIManage_AreaGrowth"},
    {300, "UIStaff"},
    {301, "UIStaff_Barista"},
    {302, "UIStaff_StockClerk"},
    {303, "UIStaff_Busser"},
    {400, "UIMenuService"},
    {401, "UIMenuServiceService"},
    {402, "UIMenuServiceSkinCafe"},
    {403, "UIMenuServiceSkinCafeFloor"},
    {404, "UIMenuServiceSkinStaff"},
    {500, "UIBank"},
    {501, "UIBank"},
};

// Only the main tabs, the round hundreds, have an app name; a sub-tab such as 101 gives an empty
// key and therefore empty text.
constexpr TypeKey kAppNameKeys[] = {
    {100, "OrderAppNameStore"},   {200, "OrderAppNameManage"}, {300, "OrderAppNameStaff"},
    {400, "OrderAppNameService"}, {500, "OrderAppNameBank"},
};

constexpr TypeKey kActionKeys[] = {
    {1, "ActionNameStartCheckout"},      {2, "ActionNameStopCheckout"},
    {1001, "ActionNamePickUp"},          {1002, "ActionNameDrop"},
    {2001, "ActionNameBoxOpen"},         {2002, "ActionNameBoxClose"},
    {2003, "ActionNamePlaceItem"},       {2004, "ActionNameThrowAway"},
    {3001, "ActionNameSetPrice"},        {4001, "ActionNamePlaceFurniture"},
    {4002, "ActionNameRotateFurniture"}, {4003, "ActionNameRepackFurniture"},
    {5002, "ActionNameAcceptOrder"},
};

// The array size is deduced from the argument, so a table can grow without a count to update. The
// scan is linear and needs no sorted order; a number that is not found gives an empty string,
// which callers treat as "no key".
template <size_t N>
std::string Lookup(const TypeKey (&table)[N], int32_t v) {
    for (const auto& e : table) {
        if (e.type == v) return e.key;
    }
    return {};
}

// Both ends count as inside, so 101 to 105 accepts 105.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The task values that have a text. KeyOfTask refuses other numbers, and AllEnumKeys walks the
// same list, so a new task needs its number here to get a key in either place.
constexpr int kTaskNumbers[] = {11,  12,  13,  101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                111, 112, 113, 114, 211, 212, 213, 231, 232, 233, 234, 235};

}  // namespace

// The include is expanded with a macro that turns each name into a string. The header expands the
// same list into constants whose value is their own name, so the two cannot drift apart. The list
// is built once, and its views point at literals that never expire.
const std::vector<std::string_view>& VQLocaleHandler::AllTermConstants() {
    static const std::vector<std::string_view> all = {
#define VQ_LOCALE_TERM(name) #name,
#include "game/core/helpers/VQLocaleTerms.inc"
#undef VQ_LOCALE_TERM
    };
    return all;
}

// The result is not owned by the caller. Once the handler is destroyed the slot is empty, and the
// next call creates a new one, so long-lived callers should ask again instead of keeping the
// pointer.
VQLocaleHandler* VQLocaleHandler::Instance() {
    auto& slot = Slot();
    if (VQLocaleHandler* h = slot.Get()) return h;
    auto* go = eng::GameObject::Create("[VQLocaleObject]");
    auto* h = go->AddComponent<VQLocaleHandler>();
    eng::SceneManager::DontDestroyOnLoad(go);
    // The slot is filled before _Initialize runs, so a call to Instance made during initialisation
    // finds this handler instead of creating a second one.
    slot = h;
    h->_Initialize();
    return h;
}

// Unlike Instance, this never creates a handler, so it suits code that must not bring one to life,
// such as teardown.
bool VQLocaleHandler::HasInstance() {
    return Slot().Get() != nullptr;
}

void VQLocaleHandler::OnDestroy() {
    // The comparison keeps the slot intact when some other handler is destroyed while the
    // registered one is still in use.
    if (Slot().Get() == this) Slot() = nullptr;
}

void VQLocaleHandler::_Initialize() {
    // -1 means "not in the list". It stays that way when there are no languages or when the
    // current one has no exact match by name.
    _currentLocale = -1;
    _allLanguages = eng::Localization::GetAllLanguages();
    if (_allLanguages.empty()) return;
    std::string current = eng::Localization::CurrentLanguage();
    for (size_t i = 0; i < _allLanguages.size(); ++i) {
        if (_allLanguages[i] == current) {
            _currentLocale = int(i);
            break;
        }
    }
}

// Falls back to the key for a missing term and also for a term with empty text, so a gap is
// visible on screen. An empty key gives an empty string without asking the service.
// NameOfSaveRecord depends on this fallback to detect a missing term.
std::string VQLocaleHandler::GetLocalizedString(std::string_view strKey) const {
    if (strKey.empty()) return std::string(strKey);
    auto text = eng::Localization::GetTermText(strKey);
    if (!text || text->empty()) return std::string(strKey);
    return *text;
}

// Returns true when the request was accepted and false for a bad index or a change already under
// way. With an empty language list every index is refused. _currentLocale is not touched here;
// LoopLocale moves it.
bool VQLocaleHandler::ChangeLocale(int indexLocale) {
    if (_isChanging || indexLocale < 0 || indexLocale >= int(_allLanguages.size())) return false;
    if (!StartRoutine(_ChangeLocaleRoutine(indexLocale))) {
        // The handler's object was switched off; the change still happens at once.
        _isChanging = true;
        eng::Localization::SetCurrentLanguage(_allLanguages[size_t(indexLocale)]);
        _isChanging = false;
    }
    return true;
}

// The index is taken by value, so the coroutine keeps its own copy. It is checked again because
// the body may run apart from the caller's check.
eng::Routine VQLocaleHandler::_ChangeLocaleRoutine(int index) {
    _isChanging = true;
    if (index >= 0 && index < int(_allLanguages.size())) {
        eng::Localization::SetCurrentLanguage(_allLanguages[size_t(index)]);
    }
    _isChanging = false;
    // With no other co_ statement in the body, this line is what makes the function a coroutine.
    co_return;
}

// Steps to the next language and wraps at the end: with three languages, index 2 gives 3, which is
// out of range and becomes 0. An unknown current language (-1) also leads to 0.
void VQLocaleHandler::LoopLocale() {
    if (_allLanguages.empty()) return;
    int next = _currentLocale + 1;
    if (next < 0 || next >= int(_allLanguages.size())) next = 0;
    // The index moves only after the change was accepted, so a refused call leaves the position
    // where it was.
    if (ChangeLocale(next)) _currentLocale = next;
}

std::string VQLocaleHandler::KeyOfTab(VQTabMenuItemType type) {
    return Lookup(kTabKeys, int32_t(type));
}

std::string VQLocaleHandler::StringOf(VQTabMenuItemType type) const {
    return GetLocalizedString(KeyOfTab(type));
}

std::string VQLocaleHandler::NameOfSaveRecord(const std::string& fileName) const {
    const std::string term = SaveDamageNotice::TermOf(fileName);
    if (term.empty()) return fileName;
    const std::string text = GetLocalizedString(term);
    // GetLocalizedString hands back the key when it finds no text, so equality with the term means
    // "not translated" and the file name is shown instead.
    return text == term ? fileName : text;
}

std::string VQLocaleHandler::AppNameOf(VQTabMenuItemType type) const {
    return GetLocalizedString(Lookup(kAppNameKeys, int32_t(type)));
}

// Staff of one kind share a role, so 101 and 105 both give UIStaff_Barista. Values between the
// ranges, such as 201, give an empty key.
std::string VQLocaleHandler::KeyOfStaffRole(DescriptorElement::VQStaffType type) {
    int v = int(type);
    if (InRange(v, 101, 105)) return "UIStaff_Barista";
    if (InRange(v, 301, 303)) return "UIStaff_StockClerk";
    if (InRange(v, 401, 403)) return "UIStaff_Busser";
    return {};
}

std::string VQLocaleHandler::KeyOfStaffDescription(DescriptorElement::VQStaffType type) {
    std::string role = KeyOfStaffRole(type);
    // The suffix is added only to a real role; otherwise an unknown type would yield the bare key
    // "_Description". For example, 302 gives UIStaff_StockClerk_Description.
    return role.empty() ? role : role + "_Description";
}

std::string VQLocaleHandler::KeyOfStaffName(DescriptorElement::VQStaffType type) {
    int v = int(type);
    // The ranges are tested before the enum name is looked up, so a value outside them never
    // becomes a key even if it has a name.
    if (!InRange(v, 101, 105) && !InRange(v, 301, 303) && !InRange(v, 401, 403)) return {};
    std::string_view name = VQEnumNames::NameOf(type);
    if (name.empty()) return {};
    return "StaffName_" + std::string(name);
}

std::string VQLocaleHandler::StaffRoleOf(DescriptorElement::VQStaffType type) const {
    return GetLocalizedString(KeyOfStaffRole(type));
}
std::string VQLocaleHandler::StaffNameOf(DescriptorElement::VQStaffType type) const {
    return GetLocalizedString(KeyOfStaffName(type));
}
std::string VQLocaleHandler::StaffDescriptionOf(DescriptorElement::VQStaffType type) const {
    return GetLocalizedString(KeyOfStaffDescription(type));
}

std::string VQLocaleHandler::KeyOf(VQInteractableType::VQType type) {
    return Lookup(kTypeKeys, int32_t(type));
}
std::string VQLocaleHandler::NameOf(VQInteractableType::VQType type) const {
    return GetLocalizedString(KeyOf(type));
}

// Gives each desk its own name, where KeyOf gives the kind of desk. An unknown type yields the
// real term TextNone, not an empty key, so the player sees that term's text.
std::string VQLocaleHandler::KeyOfCashierDesk(VQInteractableType::VQType type) {
    switch (int(type)) {
        case 11:
            return "CashierDeskNameFront1";
        case 12:
            return "CashierDeskNameFront2";
        case 13:
            return "CashierDeskNameFront3";
        case 31:
            return "CashierDeskNameDriveThru1";
        case 41:
            return "CashierDeskNameDelivery1";
        default:
            return "TextNone";
    }
}
std::string VQLocaleHandler::NameOfCashierDesk(VQInteractableType::VQType type) const {
    return GetLocalizedString(KeyOfCashierDesk(type));
}

// The keys are written out in the switch, so AllEnumKeys cannot derive them and lists them by
// hand. An unlisted service gives empty text.
std::string VQLocaleHandler::NameOfOrderAppService(DescriptorElement::VQOrderAppServiceType type) const {
    switch (int(type)) {
        case 101:
            return GetLocalizedString("ServiceName_CleanupEmptyBox");
        case 201:
            return GetLocalizedString("ServiceName_StaffPack");
        case 301:
            return GetLocalizedString("ServiceName_CafeGrowthPack");
        default:
            return {};
    }
}

std::string VQLocaleHandler::DescriptionOfOrderAppService(
    DescriptorElement::VQOrderAppServiceType type) const {
    switch (int(type)) {
        case 101:
            return GetLocalizedString("ServiceDesc_CleanupEmptyBox");
        case 201:
            return GetLocalizedString("ServiceDesc_StaffPack");
        case 301:
            return GetLocalizedString("ServiceDesc_CafeGrowthPack");
        default:
            return {};
    }
}

std::string VQLocaleHandler::NameOfCafeRatingFactor(DescriptorElement::VQCafeRatingFactorType type) const {
    switch (int(type)) {
        case 101:
            return GetLocalizedString("TextTotalCustomer");
        case 102:
            return GetLocalizedString("TextTotalSales");
        case 103:
            return GetLocalizedString("TextMenuVariety");
        case 104:
            return GetLocalizedString("TextCafeSize");
        case 105:
            return GetLocalizedString("TextCafeDeco");
        default:
            return {};
    }
}

std::string VQLocaleHandler::KeyOfSkin(DescriptorElement::VQSkinType type) {
    int v = int(type);
    // The third range ends at 3005, not 3006. AllEnumKeys loops over these same ranges, so both
    // must change together.
    if (!InRange(v, 1001, 1006) && !InRange(v, 2001, 2006) && !InRange(v, 3001, 3005)) return {};
    std::string_view name = VQEnumNames::NameOf(type);
    if (name.empty()) return {};
    return "SkinName" + std::string(name);
}
std::string VQLocaleHandler::NameOf(DescriptorElement::VQSkinType type) const {
    return GetLocalizedString(KeyOfSkin(type));
}

std::string VQLocaleHandler::KeyOf(VQInteractableType::VQRecipeType type) {
    return Lookup(kRecipeKeys, int32_t(type));
}
std::string VQLocaleHandler::NameOf(VQInteractableType::VQRecipeType type) const {
    return GetLocalizedString(KeyOf(type));
}

std::string VQLocaleHandler::KeyOfAction(VQInteractableType::VQInteractionType action) {
    return Lookup(kActionKeys, int32_t(action));
}

// Asks the service directly, because GetLocalizedString would show the key when the term is
// missing. Here a missing action or term gives an empty string.
std::string VQLocaleHandler::GetInteractableActionName(VQInteractableType::VQInteractionType action) const {
    std::string key = KeyOfAction(action);
    if (key.empty()) return {};
    auto text = eng::Localization::GetTermText(key);
    return text ? *text : std::string();
}

std::string VQLocaleHandler::NameOfCafeService(DescriptorElement::VQCafeServiceType type) const {
    switch (int(type)) {
        case 101:
            return GetLocalizedString("CafeServiceDriveThru");
        case 201:
            return GetLocalizedString("CafeServiceDelivery");
        default:
            return {};
    }
}

std::string VQLocaleHandler::DescriptionOfCafeServcie(DescriptorElement::VQCafeServiceType type) const {
    switch (int(type)) {
        case 101:
            return GetLocalizedString("CafeServiceDecription_DriveThru");
        case 201:
            return GetLocalizedString("CafeServiceDecription_Delivery");
        default:
            return {};
    }
}

// Joins the translated word and the number in a fixed order, so section 3 gives that word, a space
// and 3.
std::string VQLocaleHandler::NameOfCafeSection(int section) const {
    return GetLocalizedString(TextSECTION) + " " + std::to_string(section);
}

std::string VQLocaleHandler::KeyOfTask(VQTaskType::VQTask task) {
    int v = int(task);
    for (int n : kTaskNumbers) {
        // The enum's name is used as the key without a prefix, unlike staff and skins, so renaming
        // a task in the name table changes its term.
        if (n == v) return std::string(VQEnumNames::NameOf(task));
    }
    return {};
}

std::string VQLocaleHandler::DescriptionOfTask(VQTaskType::VQTask task) const {
    return GetLocalizedString(KeyOfTask(task));
}

std::string VQLocaleHandler::DailyReportCharacterChatOf(int scoreCafeReview) const {
    // Scores are held to 1 to 5: 0 and below become 1, 3 stays 3, and 7 becomes 5.
    int s = scoreCafeReview < 2 ? 1 : (scoreCafeReview <= 4 ? scoreCafeReview : 5);
    int pick = RandomGenerator::Instance().GetRange(0, 5);
    // The pick counts from zero and the terms from one, so score 7 with pick 0 reads
    // ReviewNPCChat5_1.
    return GetLocalizedString("ReviewNPCChat" + std::to_string(s) + "_" + std::to_string(pick + 1));
}

// A level without a term gives an empty string, not the key, so the caller can tell that there is
// no theme name.
std::string VQLocaleHandler::GetLocalizedLevelThemeName(int level) const {
    auto text = eng::Localization::GetTermText("LevelName_" + std::to_string(level));
    return text ? *text : std::string();
}

std::vector<std::string> VQLocaleHandler::AllEnumKeys() {
    std::vector<std::string> keys;
    // Skips empty keys and keeps the first of any duplicates, so order follows the calls below.
    // The linear search makes the whole build quadratic, which suits an occasional check more than
    // frequent use.
    auto add = [&](std::string k) {
        if (k.empty()) return;
        for (const auto& e : keys) {
            if (e == k) return;
        }
        keys.push_back(std::move(k));
    };
    for (const auto& e : kTabKeys)
        add(e.key);
    for (const auto& e : kAppNameKeys)
        add(e.key);
    // Repeats the ranges of the staff lookups value by value. The five baristas add five names but
    // only one role and one description, since repeats are dropped.
    for (int v : {101, 102, 103, 104, 105, 301, 302, 303, 401, 402, 403}) {
        auto t = DescriptorElement::VQStaffType(v);
        add(KeyOfStaffName(t));
        add(KeyOfStaffRole(t));
        add(KeyOfStaffDescription(t));
    }
    // 0 matches no desk and is there to bring in the default key, TextNone.
    for (int v : {11, 12, 13, 31, 41, 0})
        add(KeyOfCashierDesk(VQInteractableType::VQType(v)));
    // Literal keys from the switch-based lookups; a case added there has to be added here as well.
    for (const char* k :
         {"ServiceName_CleanupEmptyBox", "ServiceName_StaffPack", "ServiceName_CafeGrowthPack",
          "ServiceDesc_CleanupEmptyBox", "ServiceDesc_StaffPack", "ServiceDesc_CafeGrowthPack",
          "TextTotalCustomer", "TextTotalSales", "TextMenuVariety", "TextCafeSize", "TextCafeDeco",
          "CafeServiceDriveThru", "CafeServiceDelivery", "CafeServiceDecription_DriveThru",
          "CafeServiceDecription_Delivery"}) {
        add(k);
    }
    for (int base : {1000, 2000}) {
        // Covers 1001 to 1006 and 2001 to 2006; the shorter range from 3001 has its own loop.
        for (int i = 1; i <= 6; ++i)
            add(KeyOfSkin(DescriptorElement::VQSkinType(base + i)));
    }
    for (int i = 1; i <= 5; ++i)
        add(KeyOfSkin(DescriptorElement::VQSkinType(3000 + i)));
    for (const auto& e : kActionKeys)
        add(e.key);
    for (const auto& e : kTypeKeys)
        add(e.key);
    for (const auto& e : kRecipeKeys)
        add(e.key);
    for (int n : kTaskNumbers)
        add(KeyOfTask(VQTaskType::VQTask(n)));
    // Five scores with five lines each, 25 keys in all, built in the same form as
    // DailyReportCharacterChatOf.
    for (int s = 1; s <= 5; ++s) {
        for (int i = 1; i <= 5; ++i)
            add("ReviewNPCChat" + std::to_string(s) + "_" + std::to_string(i));
    }
    return keys;
}

}  // namespace cafe
