/*
 * Turns the numbered game enums into names, lists and answers for other code. Constant tables at
 * the top pair numbers with text and are handed out by the Names() functions at the bottom. In
 * between, lists are built once inside function-local statics and returned by const reference, so
 * callers share one unchanging copy. Skin lists are derived from the skin name table, daily quests
 * and environments are counted between their range markers, and the remaining lists are written by
 * hand or joined from such lists. Kind questions are answered by testing whether a number lies
 * strictly between two markers.
 */
#include "game/data/vocabulary/DescriptorElement.h"

#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/Define.h"
#include "game/core/helpers/RandomGenerator.h"

namespace cafe {

namespace {

using D = DescriptorElement;

// Tests an open range: both ends are excluded, because the _Begin and _End members are markers and
// not real items. With Customer_Begin 100 and Customer_End 107, the values 101 to 106 pass while
// 100 and 107 fail.
template <class E>
constexpr bool Between(E v, E begin, E end) {
    return static_cast<int32_t>(v) > static_cast<int32_t>(begin) &&
           static_cast<int32_t>(v) < static_cast<int32_t>(end);
}

// Like the tables below, this repeats the numbers of its enum in the header by hand. The compiler
// does not compare the two, so a member added, renamed or renumbered there has to be changed here
// as well.
constexpr VQEnumNameEntry kCityTypeNames[] = {
    {0, "None"},
    {100, "City_Begin"},
    {101, "City1"},
    {102, "City_End"},
};

// None is -1 here, not 0, so code that skips entries by testing for zero would not skip it.
constexpr VQEnumNameEntry kMapTypeNames[] = {
    {-1, "None"},
    {101, "Map1"},
};

constexpr VQEnumNameEntry kSkinKindNames[] = {
    {0, "None"},
    {101, "Cafe"},
    {201, "CafeFloor"},
    {301, "Staff"},
};

// More than display text: Skins() builds its lists by walking this table from top to bottom. A
// skin left out here is missing from the skin lists too, and the order of the rows becomes the
// order of those lists.
constexpr VQEnumNameEntry kSkinTypeNames[] = {
    {0, "None"},
    {1000, "Cafe_Begin"},
    {1001, "Cafe1"},
    {1002, "Cafe2"},
    {1003, "Cafe3"},
    {1004, "Cafe4"},
    {1005, "Cafe5"},
    {1006, "Cafe6"},
    {1007, "Cafe_End"},
    {2000, "CafeFloor_Begin"},
    {2001, "CafeFloor1"},
    {2002, "CafeFloor2"},
    {2003, "CafeFloor3"},
    {2004, "CafeFloor4"},
    {2005, "CafeFloor5"},
    {2006, "CafeFloor6"},
    {2007, "CafeFloor_End"},
    {3000, "Staff_Begin"},
    {3001, "Staff1"},
    {3002, "Staff2"},
    {3003, "Staff3"},
    {3004, "Staff4"},
    {3005, "Staff5"},
    {3007, "Staff_End"},
};

constexpr VQEnumNameEntry kEventResultNames[] = {
    {0, "None"},
    {1001, "EventStarted"},
    {2001, "EventStopped"},
    {3001, "EventCompleted"},
    {4001, "EventRewarded"},
};

constexpr VQEnumNameEntry kCustomerTypeNames[] = {
    {0, "None"},           {100, "Customer_Begin"},    {101, "Customer1"},       {102, "Customer2"},
    {103, "Customer3"},    {104, "Customer4"},         {105, "Customer5"},       {106, "Customer6"},
    {107, "Customer_End"}, {200, "CustomerCar_Begin"}, {201, "CustomerCar1"},    {202, "CustomerCar2"},
    {203, "CustomerCar3"}, {204, "CustomerCar4"},      {205, "CustomerCar_End"},
};

constexpr VQEnumNameEntry kNPCEmotionTypeNames[] = {
    {0, "None"},
    {1, "Angry"},
    {2, "Happy"},
};

constexpr VQEnumNameEntry kCharacterTypeNames[] = {
    {0, "None"},
    {10001, "PlayerCharacter1"},
};

constexpr VQEnumNameEntry kStaffKindNames[] = {
    {0, "None"},
    {101, "Barista"},
    {201, "StockClerk"},
    {301, "Busser"},
};

// The type numbers do not follow the kind numbers above. 301 is StockClerk1 here but Busser among
// the kinds, so a kind has to be found with StaffKindOf and never by casting or by arithmetic on
// the number.
constexpr VQEnumNameEntry kStaffTypeNames[] = {
    {0, "None"},
    {100, "Barista_Begin"},
    {101, "Barista1"},
    {102, "Barista2"},
    {103, "Barista3"},
    {104, "Barista4"},
    {105, "Barista5"},
    {106, "Barista_End"},
    {300, "StockClerk_Begin"},
    {301, "StockClerk1"},
    {302, "StockClerk2"},
    {303, "StockClerk3"},
    {304, "StockClerk_End"},
    {400, "Busser_Begin"},
    {401, "Busser1"},
    {402, "Busser2"},
    {403, "Busser3"},
    {404, "Busser_End"},
};

constexpr VQEnumNameEntry kCafeServiceTypeNames[] = {
    {0, "None"},
    {101, "DriveThru"},
    {201, "Delivery"},
};

constexpr VQEnumNameEntry kOrderAppServiceTypeNames[] = {
    {0, "None"},
    {101, "CleanupEmptyBox"},
    {201, "StaffPack"},
    {301, "CafeGrowthPack"},
};

constexpr VQEnumNameEntry kPaymentTypeNames[] = {
    {0, "None"},
    {101, "CreditCard"},
    {201, "Cash"},
};

// The numbers identify pieces and are not amounts: 104 is the 25 cent piece and 204 the 20 bill.
// The worth comes from CashAmountOf and CashAmountOfInCent.
constexpr VQEnumNameEntry kCashTypeNames[] = {
    {0, "None"},      {100, "Cent_Begin"}, {101, "Cent_1"},   {102, "Cent_5"},     {103, "Cent_10"},
    {104, "Cent_25"}, {105, "Cent_50"},    {106, "Cent_End"}, {200, "Bill_Begin"}, {201, "Bill_1"},
    {202, "Bill_5"},  {203, "Bill_10"},    {204, "Bill_20"},  {205, "Bill_50"},    {206, "Bill_End"},
};

constexpr VQEnumNameEntry kCafeRatingFactorTypeNames[] = {
    {0, "None"},          {101, "TotalCustomer"}, {102, "TotalSales"},
    {103, "MenuVariety"}, {104, "CafeSize"},      {105, "CafeDecoration"},
};

// The numbers are spread out and follow no step, so this enum can't be walked by counting; go
// through the rows instead.
constexpr VQEnumNameEntry kCityChangeEventTypeNames[] = {
    {0, "None"},
    {11, "Cafe_InventoryOrdered"},
    {101, "Cafe_SectionOpened"},
    {201, "Cafe_RecipeLicenseChanged"},
    {202, "Cafe_AllRecipePurchased"},
    {211, "Cafe_RecipePriceChanged"},
    {301, "Cafe_StaffHiredPermantly"},
    {302, "Cafe_StaffHiredTemporarily"},
    {401, "Cafe_StaffUpgraded"},
    {501, "CafeService_Opened"},
    {601, "Archive_ContainerBoxRemoved"},
    {701, "ExpansionPack_Unlocked"},
    {801, "Barista_ChangeWorkPlace"},
    {901, "Skin_Acquired"},
    {902, "Skin_Applied"},
    {1001, "OrderApp_MoveMainTab"},
    {2001, "OrderApp_MoneyEarning"},
    {2002, "OrderApp_EnergyEarning"},
    {2101, "OrderApp_OnShowPage"},
};

constexpr VQEnumNameEntry kReasonNotEnoughEnergyNames[] = {
    {0, "None"},
    {101, "SpeedUpOrder"},
};

constexpr VQEnumNameEntry kItemPurchaseMethodNames[] = {
    {0, "None"}, {1, "Free"}, {2, "ByAD"}, {3, "ByEnergy"}, {4, "ByMoney"},
};

constexpr VQEnumNameEntry kRewardItemTypeNames[] = {
    {0, "None"},
    {101, "Money"},
    {102, "Energy"},
    {103, "Gem"},
};

constexpr VQEnumNameEntry kShopItemNames[] = {
    {0, "None"},
    {1401, "MoneyPackRV"},
    {1402, "EnergyPackRV"},
    {20001, "BonusDaily"},
};

constexpr VQEnumNameEntry kGameModeNames[] = {
    {0, "None"},
    {101, "Normal"},
};

constexpr VQEnumNameEntry kThemeTypeNames[] = {
    {0, "None"},      {101, "Jungle1"}, {102, "Jungle2"},         {201, "Desert1"},         {202, "Desert2"},
    {301, "Winter1"}, {302, "Winter2"}, {401, "IndustrialArea1"}, {402, "IndustrialArea2"},
};

// The markers are plainly "Begin" and "End", without the prefix and underscore that markers in the
// other tables carry.
constexpr VQEnumNameEntry kSpecialItemTypeNames[] = {
    {0, "None"},
    {100, "Begin"},
    {101, "MoveVehicleByCrane"},
    {102, "EmptyValetSpace"},
    {103, "ShufflePassenger"},
    {104, "End"},
};

constexpr VQEnumNameEntry kLevelDifficultyNames[] = {
    {0, "Unknown"}, {1, "Easy"}, {2, "Normal"}, {3, "Hard"}, {4, "VeryHard"},
};

// Zero is a real value in this table and -1 stands for None. AvataLast has a name here but is not
// part of GetAllAvatas.
constexpr VQEnumNameEntry kAvataTypeNames[] = {
    {-1, "None"},
    {0, "Avata1"},
    {1, "AvataLast"},
};

constexpr VQEnumNameEntry kMultiplierItemTypeNames[] = {
    {-1, "None"},
};

constexpr VQEnumNameEntry kSelectorTypeNames[] = {
    {-1, "None"},
};

constexpr VQEnumNameEntry kObstacleTypeNames[] = {
    {0, "None"},      {101, "Static"},  {201, "Multiplier"}, {301, "ShootingMethod"},
    {11001, "Jewel"}, {11002, "Money"},
};

// Two numbers appear twice, because the range markers share the values of real rarities. Common
// stands before RarityBegin and Epic before RarityEnd, so a search from the top that stops at the
// first match for 101 or 103 meets the real rarity name. Keep that order.
constexpr VQEnumNameEntry kRarityTypeNames[] = {
    {0, "None"},   {101, "Common"},    {101, "RarityBegin"}, {102, "Rare"},
    {103, "Epic"}, {103, "RarityEnd"}, {201, "Random"},
};

constexpr VQEnumNameEntry kDailyQuestTypeNames[] = {
    {0, "None"},
    {100, "DailyQuest_Begin"},
    {101, "DailyLogin"},
    {102, "Defeat50Waves"},
    {103, "ClearOneChapter"},
    {104, "Kill500Monsters"},
    {105, "Kill100MonstersBySpecificWeapon"},
    {106, "Earn350Coins"},
    {107, "UpgradeOneEquipment"},
    {108, "CompleteAllQuest"},
    {109, "DailyQuest_End"},
};

// Only 101 has a name between the markers. GetAllEnvironmentTypes also hands out 102 to 111, and
// those numbers have no row here.
constexpr VQEnumNameEntry kEnvironmentTypeNames[] = {
    {0, "None"},
    {100, "Environment_Begin"},
    {101, "Environment1"},
    {112, "Environment_End"},
};

constexpr VQEnumNameEntry kDailyShopItemTypeNames[] = {
    {0, "None"},
    {101, "Gem"},
    {102, "EquipmentPiece"},
    {103, "CharacterPiece"},
};

constexpr VQEnumNameEntry kPurchaseMethodNames[] = {
    {0, "None"},
    {101, "Money"},
    {102, "Gem"},
};

constexpr VQEnumNameEntry kItemTypeNames[] = {
    {0, "None"},
};

// Holds the skins twice over: once all together and once split by kind, so that a request for one
// kind needs no filtering. Filled only by Skins().
struct SkinLists {
    std::vector<D::VQSkinType> all, cafe, floor, staff;
    std::vector<D::VQSkinKind> kinds;
};

// Builds the skin lists on the first call and keeps them for the rest of the run. The language
// guarantees that the static is initialised once, even if threads race to the first call.
// SkinKindOf runs during that initialisation, so it must not call back into Skins().
const SkinLists& Skins() {
    static const SkinLists lists = [] {
        SkinLists l;
        for (const auto& e : kSkinTypeNames) {
            // None is the zero row. It is no skin and must not be offered as one.
            if (e.value == 0) continue;
            // Range markers are recognised by their name, not by their number, so a real skin must
            // not get a name that IsMarkerName takes for a marker, or it would vanish from the
            // lists.
            if (e.name.empty() || VQEnumNames::IsMarkerName(e.name)) continue;
            const auto skin = static_cast<D::VQSkinType>(e.value);
            // Goes in before the kind is known, so a row outside the three ranges would still
            // appear in the full list while missing from each kind list.
            l.all.push_back(skin);
            switch (D::SkinKindOf(skin)) {
                case D::VQSkinKind::Cafe:
                    l.cafe.push_back(skin);
                    break;
                case D::VQSkinKind::CafeFloor:
                    l.floor.push_back(skin);
                    break;
                case D::VQSkinKind::Staff:
                    l.staff.push_back(skin);
                    break;
                default:
                    break;
            }
        }
        // The kind table has no markers, so leaving out the zero row is enough. The result is
        // Cafe, CafeFloor, Staff, in table order.
        for (const auto& e : kSkinKindNames) {
            if (e.value != 0) l.kinds.push_back(static_cast<D::VQSkinKind>(e.value));
        }
        return l;
    }();
    return lists;
}

// Draws one element from the list, each draw independent of the last, so the same element may come
// up twice in a row. The caller chooses what an empty list yields.
template <class E>
E PickRandom(const std::vector<E>& list, E none) {
    // Has to come before the draw: with no elements the range would be empty and there would be
    // nothing valid to index.
    if (list.empty()) return none;
    // The upper bound passed is the size itself, so this relies on GetRange leaving its upper
    // bound out. For six customers the usable indexes are 0 to 5; an index of 6 would read past
    // the end.
    return list[static_cast<size_t>(RandomGenerator::Instance().GetRange(0, static_cast<int>(list.size())))];
}

}  // namespace

// City and map.

const std::vector<D::VQCityType>& D::GetAllCityTypes() {
    // The markers City_Begin and City_End are left out on purpose: the list holds only values that
    // can be used as a city.
    static const std::vector<VQCityType> list{VQCityType::City1};
    return list;
}

const std::vector<D::VQMapType>& D::GetAllMaps() {
    // The order matters: IsLastMap, NextMapOf and GetNextEnvironment all treat this list as the
    // sequence in which maps follow each other. A new map takes its place in play by its position
    // here, not by its number.
    static const std::vector<VQMapType> list{VQMapType::Map1};
    return list;
}

bool D::IsLastMap(VQMapType map) {
    const auto& maps = GetAllMaps();
    // The empty check must stay first, since back() on an empty vector is undefined behaviour.
    return !maps.empty() && maps.back() == map;
}

// Finds the map in the list and returns its successor. The last map, None and a value that is not
// listed all give None. With Map1 as the only map, every call ends that way.
D::VQMapType D::NextMapOf(VQMapType map) {
    const auto& maps = GetAllMaps();
    // Written as i + 1 < size rather than i < size - 1: the size is unsigned, and for an empty
    // list size - 1 would wrap to a huge number and the loop would read out of bounds.
    for (size_t i = 0; i + 1 < maps.size(); ++i) {
        if (maps[i] == map) return maps[i + 1];
    }
    return VQMapType::None;
}

// Gives each map five levels in a row and starts over after the last map. Had the list two maps,
// levels 0 to 4 would use the first, 5 to 9 the second and 10 to 14 the first again.
D::VQMapType D::GetNextEnvironment(int virtualLevelIndex) {
    const auto& maps = GetAllMaps();
    // Both conditions protect the next line: a negative quotient would become a huge index when
    // cast to size_t, and an empty list would mean a remainder by zero.
    if (virtualLevelIndex < 0 || maps.empty()) return VQMapType::None;
    // Integer division drops the rest, so index 12 gives block 2; with one map, 2 % 1 is 0 and the
    // result is Map1.
    return maps[static_cast<size_t>(virtualLevelIndex / 5) % maps.size()];
}

// Skins.

D::VQSkinKind D::SkinKindOf(VQSkinType skin) {
    // The three ranges do not overlap, so the order of these tests has no effect on the result.
    // 2003 fails the cafe test (1000 to 1007) and passes the floor test (2000 to 2007). None and
    // the markers fall through to None.
    if (IsSkinTypeCafe(skin)) return VQSkinKind::Cafe;
    if (IsSkinTypeCafeFloor(skin)) return VQSkinKind::CafeFloor;
    if (IsSkinTypeStaff(skin)) return VQSkinKind::Staff;
    return VQSkinKind::None;
}
bool D::IsSkinTypeCafe(VQSkinType skin) {
    return Between(skin, VQSkinType::Cafe_Begin, VQSkinType::Cafe_End);
}
bool D::IsSkinTypeCafeFloor(VQSkinType skin) {
    return Between(skin, VQSkinType::CafeFloor_Begin, VQSkinType::CafeFloor_End);
}
bool D::IsSkinTypeStaff(VQSkinType skin) {
    return Between(skin, VQSkinType::Staff_Begin, VQSkinType::Staff_End);
}

// Gives the first skin of a kind. It never answers None, so the result can be applied without a
// further check.
D::VQSkinType D::DefaultSkinOf(VQSkinKind kind) {
    switch (kind) {
        case VQSkinKind::CafeFloor:
            return VQSkinType::CafeFloor1;
        case VQSkinKind::Staff:
            return VQSkinType::Staff1;
        // Catches Cafe itself and also None or an unknown number; all of them get the first cafe
        // skin.
        default:
            return VQSkinType::Cafe1;
    }
}

const std::vector<D::VQSkinKind>& D::GetAllSkinKinds() {
    return Skins().kinds;
}
const std::vector<D::VQSkinType>& D::GetAllSkinTypes() {
    return Skins().all;
}
// Returns a pointer into the shared static lists. It stays valid for the rest of the run, and the
// caller must not delete it.
const std::vector<D::VQSkinType>* D::GetAllSkinTypes(VQSkinKind kind) {
    const auto& s = Skins();
    switch (kind) {
        case VQSkinKind::Cafe:
            return &s.cafe;
        case VQSkinKind::CafeFloor:
            return &s.floor;
        case VQSkinKind::Staff:
            return &s.staff;
        // A null pointer separates "no such kind" from a kind that merely has no skins, so callers
        // have to test it before use.
        default:
            return nullptr;
    }
}

// Customers.

const std::vector<D::VQCustomerType>& D::GetAllCustomerTypes() {
    // Written by hand, apart from the name table. GetRandomCustomerType draws from this list only,
    // so a new customer type never turns up at random until it is added here.
    static const std::vector<VQCustomerType> list{VQCustomerType::Customer1, VQCustomerType::Customer2,
                                                  VQCustomerType::Customer3, VQCustomerType::Customer4,
                                                  VQCustomerType::Customer5, VQCustomerType::Customer6};
    return list;
}
// Cars share the enum with walking customers but have their own list and range, so neither random
// draw can return a member of the other group.
const std::vector<D::VQCustomerType>& D::GetAllCustomerCarTypes() {
    static const std::vector<VQCustomerType> list{VQCustomerType::CustomerCar1, VQCustomerType::CustomerCar2,
                                                  VQCustomerType::CustomerCar3, VQCustomerType::CustomerCar4};
    return list;
}
// None is only the answer for an empty list; with the six entries above, a real customer comes
// back.
D::VQCustomerType D::GetRandomCustomerType() {
    return PickRandom(GetAllCustomerTypes(), VQCustomerType::None);
}
D::VQCustomerType D::GetRandomCustomerCarType() {
    return PickRandom(GetAllCustomerCarTypes(), VQCustomerType::None);
}
bool D::IsCustomerTypeCustomer(VQCustomerType type) {
    return Between(type, VQCustomerType::Customer_Begin, VQCustomerType::Customer_End);
}
bool D::IsCustomerTypeCar(VQCustomerType type) {
    return Between(type, VQCustomerType::CustomerCar_Begin, VQCustomerType::CustomerCar_End);
}

// Staff.

const std::vector<D::VQStaffType>& D::GetAllStaffTypes() {
    // Joins the three lists by kind: five baristas, then three stock clerks, then three bussers,
    // eleven in all. A staff member added to one of those lists joins this one too.
    static const std::vector<VQStaffType> list = [] {
        std::vector<VQStaffType> l = GetAllStaffTypeBarista();
        // The begin and end iterators come from two separate calls. That works only because the
        // function returns a reference to one static vector; if it returned by value, they would
        // belong to different vectors.
        l.insert(l.end(), GetAllStaffTypeStockClerk().begin(), GetAllStaffTypeStockClerk().end());
        l.insert(l.end(), GetAllStaffTypeBusser().begin(), GetAllStaffTypeBusser().end());
        return l;
    }();
    return list;
}
const std::vector<D::VQStaffType>& D::GetAllStaffTypeBarista() {
    static const std::vector<VQStaffType> list{VQStaffType::Barista1, VQStaffType::Barista2,
                                               VQStaffType::Barista3, VQStaffType::Barista4,
                                               VQStaffType::Barista5};
    return list;
}
const std::vector<D::VQStaffType>& D::GetAllStaffTypeStockClerk() {
    static const std::vector<VQStaffType> list{VQStaffType::StockClerk1, VQStaffType::StockClerk2,
                                               VQStaffType::StockClerk3};
    return list;
}
const std::vector<D::VQStaffType>& D::GetAllStaffTypeBusser() {
    static const std::vector<VQStaffType> list{VQStaffType::Busser1, VQStaffType::Busser2,
                                               VQStaffType::Busser3};
    return list;
}
bool D::Staff_IsTypeBarista(VQStaffType type) {
    return Between(type, VQStaffType::Barista_Begin, VQStaffType::Barista_End);
}
// The range runs from 300 to 304, so 301 to 303 pass. The number 201, which means StockClerk among
// the kinds, does not.
bool D::Staff_IsTypeStockClerk(VQStaffType type) {
    return Between(type, VQStaffType::StockClerk_Begin, VQStaffType::StockClerk_End);
}
bool D::Staff_IsTypeBusser(VQStaffType type) {
    return Between(type, VQStaffType::Busser_Begin, VQStaffType::Busser_End);
}
// True for the first member of each of the three kinds. A new kind needs its first member added
// here by hand.
bool D::Staff_IsFirstStaff(VQStaffType type) {
    return type == VQStaffType::Barista1 || type == VQStaffType::StockClerk1 || type == VQStaffType::Busser1;
}
// Maps a type to its kind through the ranges, for example 302 to StockClerk, whose own number is
// 201. None, the markers and the gaps between the ranges give None.
D::VQStaffKind D::StaffKindOf(VQStaffType type) {
    if (Staff_IsTypeBarista(type)) return VQStaffKind::Barista;
    if (Staff_IsTypeStockClerk(type)) return VQStaffKind::StockClerk;
    if (Staff_IsTypeBusser(type)) return VQStaffKind::Busser;
    return VQStaffKind::None;
}

// Services.

const std::vector<D::VQCafeServiceType>& D::GetAllCafeServiceTypes() {
    static const std::vector<VQCafeServiceType> list{VQCafeServiceType::DriveThru,
                                                     VQCafeServiceType::Delivery};
    return list;
}
const std::vector<D::VQOrderAppServiceType>& D::GetAllOrderAppServiceTypes() {
    static const std::vector<VQOrderAppServiceType> list{VQOrderAppServiceType::CleanupEmptyBox,
                                                         VQOrderAppServiceType::StaffPack,
                                                         VQOrderAppServiceType::CafeGrowthPack};
    return list;
}
// Picks out the two packs; CleanupEmptyBox is the one listed service that does not count as an
// expansion pack.
bool D::IsOrderAppServiceExpansionPack(VQOrderAppServiceType type) {
    return type == VQOrderAppServiceType::StaffPack || type == VQOrderAppServiceType::CafeGrowthPack;
}

// Cash.

float D::CashAmountOf(VQCashType cash) {
    // Worth in whole money units, so Cent_25 gives 0.25. Values such as 0.01 and 0.1 have no exact
    // float form, so sums and comparisons are better done with CashAmountOfInCent.
    switch (cash) {
        case VQCashType::Cent_1:
            return 0.01f;
        case VQCashType::Cent_5:
            return 0.05f;
        case VQCashType::Cent_10:
            return 0.1f;
        case VQCashType::Cent_25:
            return 0.25f;
        case VQCashType::Cent_50:
            return 0.5f;
        case VQCashType::Bill_1:
            return 1.f;
        case VQCashType::Bill_5:
            return 5.f;
        case VQCashType::Bill_10:
            return 10.f;
        case VQCashType::Bill_20:
            return 20.f;
        case VQCashType::Bill_50:
            return 50.f;
        // None and the range markers are worth nothing, so adding them to a sum does no harm.
        default:
            return 0.f;
    }
}

// The same worth as CashAmountOf, times one hundred, in exact integers. The two switches are
// separate, so a new cash piece needs a case in both.
int D::CashAmountOfInCent(VQCashType cash) {
    switch (cash) {
        case VQCashType::Cent_1:
            return 1;
        case VQCashType::Cent_5:
            return 5;
        case VQCashType::Cent_10:
            return 10;
        case VQCashType::Cent_25:
            return 25;
        case VQCashType::Cent_50:
            return 50;
        case VQCashType::Bill_1:
            return 100;
        case VQCashType::Bill_5:
            return 500;
        case VQCashType::Bill_10:
            return 1000;
        case VQCashType::Bill_20:
            return 2000;
        case VQCashType::Bill_50:
            return 5000;
        default:
            return 0;
    }
}

std::string D::CashStringOf(VQCashType cash) {
    // Built from whole cents so no float product can truncate 10 into 9.
    const int cents = CashAmountOfInCent(cash);
    // The two escaped bytes are the cent sign in UTF-8, so the text has to be shown by something
    // that reads UTF-8. Cent_10 becomes the sign, a space and 10. The test for a positive amount
    // keeps out a number in the range that has no case in CashAmountOfInCent.
    if (IsCashTypeCent(cash) && cents > 0) return "\xC2\xA2 " + std::to_string(cents);
    // Bills are whole hundreds of cents, so the division leaves no rest: Bill_20 is 2000 cents and
    // gives "$ 20".
    if (IsCashTypeBill(cash) && cents > 0) return "$ " + std::to_string(cents / 100);
    return {};
}

bool D::IsCashTypeCent(VQCashType cash) {
    return Between(cash, VQCashType::Cent_Begin, VQCashType::Cent_End);
}
bool D::IsCashTypeBill(VQCashType cash) {
    return Between(cash, VQCashType::Bill_Begin, VQCashType::Bill_End);
}

const std::vector<D::VQCashType>& D::GetAllCashTypes() {
    // The order follows worth and not the enum numbers, which run upwards within each group. Put a
    // new piece at the place its worth demands, since the header promises this order.
    static const std::vector<VQCashType> list{VQCashType::Bill_50, VQCashType::Bill_20, VQCashType::Bill_10,
                                              VQCashType::Bill_5,  VQCashType::Bill_1,  VQCashType::Cent_50,
                                              VQCashType::Cent_25, VQCashType::Cent_10, VQCashType::Cent_5,
                                              VQCashType::Cent_1};
    return list;
}

// Shop offers.

void D::GetValueOfShopItem(VQShopItem item, float& money, int& energy) {
    // Both outputs are cleared first, so an item that matches neither test below leaves zeros and
    // not whatever the caller had in the variables.
    money = 0.f;
    energy = 0;
    if (item == VQShopItem::MoneyPackRV) money = Define::ADRewardFreeCashInBank();
    if (item == VQShopItem::EnergyPackRV) energy = Define::ADRewardFreeEnergyInBank();
    // Rounding runs for every item; for those that carry no money it is applied to 0.
    money = AfxGlobal::RoundMoney(money);
}
// The daily bonus is the only item with a reward here, and GetValueOfShopItem gives zeros for it.
// The result is a bare count; its unit is not stated by this function.
int D::GetRewardOfDailyBonus(VQShopItem item) {
    return item == VQShopItem::BonusDaily ? 1 : 0;
}
// Ignores the item and always gives an empty string, so callers can't rely on it for a label.
std::string D::NameOfShopItem(VQShopItem /*item*/) {
    return {};
}
// Ignores the item, sets both outputs to zero and returns zero. This fits IsShopItemCoinPack,
// which accepts no item as a coin pack.
int D::GetShopPriceForCoinPack(VQShopItem /*item*/, int& gem, int& gold) {
    gem = 0;
    gold = 0;
    return 0;
}
bool D::IsShopItemCoinPack(VQShopItem /*item*/) {
    return false;
}

// Level-game template.

std::string D::ThemeNameOf(VQThemeType theme) {
    // Both variants of a theme share one text, so the text can't be turned back into a theme
    // value. The wording also differs from the enum names: Winter1 reads "SNOW BASE". None gives
    // an empty string.
    switch (theme) {
        case VQThemeType::Jungle1:
        case VQThemeType::Jungle2:
            return "JUNGLE";
        case VQThemeType::Desert1:
        case VQThemeType::Desert2:
            return "DESERT BASE";
        case VQThemeType::Winter1:
        case VQThemeType::Winter2:
            return "SNOW BASE";
        case VQThemeType::IndustrialArea1:
        case VQThemeType::IndustrialArea2:
            return "INDUSTRIAL AREA";
        default:
            return {};
    }
}
const std::vector<D::VQThemeType>& D::GetAllThemeTypes() {
    // The order is set by hand and is not the number order: the first variants of the four themes
    // come before the second variants.
    static const std::vector<VQThemeType> list{
        VQThemeType::Jungle1, VQThemeType::Desert1, VQThemeType::Winter1,        VQThemeType::IndustrialArea1,
        VQThemeType::Desert2, VQThemeType::Winter2, VQThemeType::IndustrialArea2};
    return list;
}
// Holds just the first variant of each of the four themes, in the same order in which they open
// GetAllThemeTypes.
const std::vector<D::VQThemeType>& D::GetAllThemeTypeForDefense() {
    static const std::vector<VQThemeType> list{VQThemeType::Jungle1, VQThemeType::Desert1,
                                               VQThemeType::Winter1, VQThemeType::IndustrialArea1};
    return list;
}
const std::vector<D::VQSpecialItemType>& D::GetAllSpecialItemTypes() {
    static const std::vector<VQSpecialItemType> list{VQSpecialItemType::MoveVehicleByCrane,
                                                     VQSpecialItemType::EmptyValetSpace,
                                                     VQSpecialItemType::ShufflePassenger};
    return list;
}
// Short label in capitals; the longer hint for the player is in DescriptionOfSpecialItem. Both are
// separate switches, so a new item needs a case in each or it shows an empty text.
std::string D::NameOfSpecialItem(VQSpecialItemType type) {
    switch (type) {
        case VQSpecialItemType::MoveVehicleByCrane:
            return "MOVE CAR";
        case VQSpecialItemType::EmptyValetSpace:
            return "EMPTY SPACE";
        case VQSpecialItemType::ShufflePassenger:
            return "SHUFFLE";
        default:
            return {};
    }
}
std::string D::DescriptionOfSpecialItem(VQSpecialItemType type) {
    switch (type) {
        case VQSpecialItemType::MoveVehicleByCrane:
            return "Tap any car in the parking lot to move it.";
        case VQSpecialItemType::EmptyValetSpace:
            return "Tap any car in the valet space to clear.";
        case VQSpecialItemType::ShufflePassenger:
            return "Tap anywhere to shuffle passengers.";
        default:
            return {};
    }
}
// Hard and VeryHard count as difficult. Unknown does not, so a level without a known difficulty is
// treated like an easy one.
bool D::IsLevelDifficult(VQLevelDifficulty difficulty) {
    return difficulty == VQLevelDifficulty::Hard || difficulty == VQLevelDifficulty::VeryHard;
}
const std::vector<D::VQAvataType>& D::GetAllAvatas() {
    // AvataLast is left out, so it can't be drawn by GetRandomAvata.
    static const std::vector<VQAvataType> list{VQAvataType::Avata1};
    return list;
}
// The fallback is Avata1 and not None, so the caller gets a usable value even from an empty list.
// With one entry in the list, the result is Avata1 each time.
D::VQAvataType D::GetRandomAvata() {
    return PickRandom(GetAllAvatas(), VQAvataType::Avata1);
}
std::string D::AvataNameOf(VQAvataType /*avata*/) {
    return {};
}
const std::vector<D::VQDailyQuestType>& D::GetAllDailyQuestTypes() {
    // Counts through the numbers between the markers, 101 to 108, which gives eight quests. This
    // needs the quest numbers to stay without gaps: a gap would put a value without a name into
    // the list.
    static const std::vector<VQDailyQuestType> list = [] {
        std::vector<VQDailyQuestType> l;
        for (int v = static_cast<int>(VQDailyQuestType::DailyQuest_Begin) + 1;
             v < static_cast<int>(VQDailyQuestType::DailyQuest_End); ++v) {
            l.push_back(static_cast<VQDailyQuestType>(v));
        }
        return l;
    }();
    return list;
}
// The number that has to be reached for the quest to count as done. The targets are written out
// here apart from the enum names, so a changed target must be changed in this switch.
float D::TargetOfDailyQuest(VQDailyQuestType quest) {
    switch (quest) {
        case VQDailyQuestType::DailyLogin:
            return 1.f;
        case VQDailyQuestType::Defeat50Waves:
            return 50.f;
        case VQDailyQuestType::ClearOneChapter:
            return 1.f;
        case VQDailyQuestType::Kill500Monsters:
            return 500.f;
        case VQDailyQuestType::Kill100MonstersBySpecificWeapon:
            return 100.f;
        case VQDailyQuestType::Earn350Coins:
            return 350.f;
        case VQDailyQuestType::UpgradeOneEquipment:
            return 1.f;
        case VQDailyQuestType::CompleteAllQuest:
            // All quests but this one: eight in the list minus itself gives 7. The target
            // therefore grows by itself when a quest is added between the markers.
            return static_cast<float>(GetAllDailyQuestTypes().size()) - 1.f;
        // None and the markers have a target of 0, which any progress count already meets, so
        // don't pass them in as if they were quests.
        default:
            return 0.f;
    }
}
// The markers are 100 and 112, so the list holds the eleven values 101 to 111.
const std::vector<D::VQEnvironmentType>& D::GetAllEnvironmentTypes() {
    // Every number between the markers, though only the first names a member.
    static const std::vector<VQEnvironmentType> list = [] {
        std::vector<VQEnvironmentType> l;
        for (int v = static_cast<int>(VQEnvironmentType::Environment_Begin) + 1;
             v < static_cast<int>(VQEnvironmentType::Environment_End); ++v) {
            l.push_back(static_cast<VQEnvironmentType>(v));
        }
        return l;
    }();
    return list;
}
// Walks through the environments one per level and starts again after the eleventh: level 0 gives
// 101, level 10 gives 111 and level 12 gives 102. Unlike GetNextEnvironment, it does not answer
// None for a negative level.
D::VQEnvironmentType D::GetEnvironmentTypeOf(int realLevelIndex) {
    const auto& list = GetAllEnvironmentTypes();
    if (list.empty()) return VQEnvironmentType::None;
    // The size is cast to int so that the remainder is signed. With an unsigned size, a negative
    // level would first turn into a huge number and pick an arbitrary entry.
    int index = realLevelIndex % static_cast<int>(list.size());
    // In C++ the remainder takes the sign of the left side, so level -3 gives -3 and would index
    // before the list. Such levels get the first environment.
    if (index < 0) index = 0;
    return list[static_cast<size_t>(index)];
}

// This and the functions below are the only way out for the tables, which are hidden in the
// unnamed namespace. A span does not own its data; it stays valid because the tables live for the
// whole run. As members of full specialisations, they are defined without "template <>" in front.
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQCityType>::Names() {
    return kCityTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQMapType>::Names() {
    return kMapTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQSkinKind>::Names() {
    return kSkinKindNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQSkinType>::Names() {
    return kSkinTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQEventResult>::Names() {
    return kEventResultNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQCustomerType>::Names() {
    return kCustomerTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQNPCEmotionType>::Names() {
    return kNPCEmotionTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQCharacterType>::Names() {
    return kCharacterTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQStaffKind>::Names() {
    return kStaffKindNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQStaffType>::Names() {
    return kStaffTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQCafeServiceType>::Names() {
    return kCafeServiceTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQOrderAppServiceType>::Names() {
    return kOrderAppServiceTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQPaymentType>::Names() {
    return kPaymentTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQCashType>::Names() {
    return kCashTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQCafeRatingFactorType>::Names() {
    return kCafeRatingFactorTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQCityChangeEventType>::Names() {
    return kCityChangeEventTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQReasonNotEnoughEnergy>::Names() {
    return kReasonNotEnoughEnergyNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQItemPurchaseMethod>::Names() {
    return kItemPurchaseMethodNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQRewardItemType>::Names() {
    return kRewardItemTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQShopItem>::Names() {
    return kShopItemNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQGameMode>::Names() {
    return kGameModeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQThemeType>::Names() {
    return kThemeTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQSpecialItemType>::Names() {
    return kSpecialItemTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQLevelDifficulty>::Names() {
    return kLevelDifficultyNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQAvataType>::Names() {
    return kAvataTypeNames;
}
// The table behind this has just the None row, so a caller that skips None is left with nothing.
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQMultiplierItemType>::Names() {
    return kMultiplierItemTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQSelectorType>::Names() {
    return kSelectorTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQObstacleType>::Names() {
    return kObstacleTypeNames;
}
// The span includes the marker rows, so its length of seven is not the number of rarities.
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQRarityType>::Names() {
    return kRarityTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQDailyQuestType>::Names() {
    return kDailyQuestTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQEnvironmentType>::Names() {
    return kEnvironmentTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQDailyShopItemType>::Names() {
    return kDailyShopItemTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQPurchaseMethod>::Names() {
    return kPurchaseMethodNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<DescriptorElement::VQItemType>::Names() {
    return kItemTypeNames;
}

}  // namespace cafe
