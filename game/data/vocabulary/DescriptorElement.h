/*
 * Declares the shared enums, a set of static questions about them, and the hooks that connect them
 * to the name tables. A value usually travels as its enum; the class answers which kind it belongs
 * to, what it is worth or what comes next, and VQEnumNameTable supplies its text. Several enums
 * carry _Begin and _End members that only mark a range, and range tests exclude both. The
 * functions need no setup and no order of calls: the lists behind them are built when first asked
 * for.
 */
#pragma once
// The numbered vocabulary of everything that is not an interactable object: city and map, skins,
// customers, staff, services, payment and cash, rating factors, change events, and the enums of the
// earlier level-game template that still ship. Numbers are stored in save records as they are.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

// Serves as a scope for enums and static functions. It has no data members, so there is no reason
// to create an object of it.
class DescriptorElement {
public:
    enum class VQCityType : int32_t {
        None = 0,
        City_Begin = 100,
        City1 = 101,
        City_End = 102,
    };

    // None is -1, so a zeroed field is neither None nor a valid map. Set such fields explicitly.
    enum class VQMapType : int32_t {
        None = -1,
        Map1 = 101,
    };

    // These are not the leading digits of the skin numbers: CafeFloor is 201 while its skins start
    // at 2001. Use SkinKindOf to get from a skin to its kind.
    enum class VQSkinKind : int32_t {
        None = 0,
        Cafe = 101,
        CafeFloor = 201,
        Staff = 301,
    };

    // Each kind has a block of its own, a thousand apart. A new skin must lie between the markers
    // of its block, or SkinKindOf answers None for it. In the Staff block 3006 has no member,
    // though the range test accepts that number.
    enum class VQSkinType : int32_t {
        None = 0,
        Cafe_Begin = 1000,
        Cafe1 = 1001,
        Cafe2 = 1002,
        Cafe3 = 1003,
        Cafe4 = 1004,
        Cafe5 = 1005,
        Cafe6 = 1006,
        Cafe_End = 1007,
        CafeFloor_Begin = 2000,
        CafeFloor1 = 2001,
        CafeFloor2 = 2002,
        CafeFloor3 = 2003,
        CafeFloor4 = 2004,
        CafeFloor5 = 2005,
        CafeFloor6 = 2006,
        CafeFloor_End = 2007,
        Staff_Begin = 3000,
        Staff1 = 3001,
        Staff2 = 3002,
        Staff3 = 3003,
        Staff4 = 3004,
        Staff5 = 3005,
        Staff_End = 3007,
    };

    enum class VQEventResult : int32_t {
        None = 0,
        EventStarted = 1001,
        EventStopped = 2001,
        EventCompleted = 3001,
        EventRewarded = 4001,
    };

    // Two groups in one enum: walking customers from 101 to 106 and cars from 201 to 204. Code
    // that handles only one group has to ask IsCustomerTypeCustomer or IsCustomerTypeCar first.
    enum class VQCustomerType : int32_t {
        None = 0,
        Customer_Begin = 100,
        Customer1 = 101,
        Customer2 = 102,
        Customer3 = 103,
        Customer4 = 104,
        Customer5 = 105,
        Customer6 = 106,
        Customer_End = 107,
        CustomerCar_Begin = 200,
        CustomerCar1 = 201,
        CustomerCar2 = 202,
        CustomerCar3 = 203,
        CustomerCar4 = 204,
        CustomerCar_End = 205,
    };

    enum class VQNPCEmotionType : int32_t {
        None = 0,
        Angry = 1,
        Happy = 2,
    };

    enum class VQCharacterType : int32_t {
        None = 0,
        PlayerCharacter1 = 10001,
    };

    // A separate numbering from VQStaffType. The same number can mean different things in each:
    // 301 is Busser here and StockClerk1 there.
    enum class VQStaffKind : int32_t {
        None = 0,
        Barista = 101,
        StockClerk = 201,
        Busser = 301,
    };

    // Blocks start at 100, 300 and 400, each closed by an _End marker directly after its last
    // member. To extend a block, the marker has to move up, or the new member fails its range
    // test.
    enum class VQStaffType : int32_t {
        None = 0,
        Barista_Begin = 100,
        Barista1 = 101,
        Barista2 = 102,
        Barista3 = 103,
        Barista4 = 104,
        Barista5 = 105,
        Barista_End = 106,
        StockClerk_Begin = 300,
        StockClerk1 = 301,
        StockClerk2 = 302,
        StockClerk3 = 303,
        StockClerk_End = 304,
        Busser_Begin = 400,
        Busser1 = 401,
        Busser2 = 402,
        Busser3 = 403,
        Busser_End = 404,
    };

    enum class VQCafeServiceType : int32_t {
        None = 0,
        DriveThru = 101,
        Delivery = 201,
    };

    enum class VQOrderAppServiceType : int32_t {
        None = 0,
        CleanupEmptyBox = 101,
        StaffPack = 201,
        CafeGrowthPack = 301,
    };

    enum class VQPaymentType : int32_t {
        None = 0,
        CreditCard = 101,
        Cash = 201,
    };

    // Coins and bills have a block each, which is how IsCashTypeCent and IsCashTypeBill tell them
    // apart. The numbers after 100 and 200 are plain counters, so Bill_50 is 205.
    enum class VQCashType : int32_t {
        None = 0,
        Cent_Begin = 100,
        Cent_1 = 101,
        Cent_5 = 102,
        Cent_10 = 103,
        Cent_25 = 104,
        Cent_50 = 105,
        Cent_End = 106,
        Bill_Begin = 200,
        Bill_1 = 201,
        Bill_5 = 202,
        Bill_10 = 203,
        Bill_20 = 204,
        Bill_50 = 205,
        Bill_End = 206,
    };

    enum class VQCafeRatingFactorType : int32_t {
        None = 0,
        TotalCustomer = 101,
        TotalSales = 102,
        MenuVariety = 103,
        CafeSize = 104,
        CafeDecoration = 105,
    };

    // Listeners can tell from the value what has changed. There are no range markers here, so
    // these values can only be compared one by one.
    enum class VQCityChangeEventType : int32_t {
        None = 0,
        Cafe_InventoryOrdered = 11,
        Cafe_SectionOpened = 101,
        Cafe_RecipeLicenseChanged = 201,
        Cafe_AllRecipePurchased = 202,
        Cafe_RecipePriceChanged = 211,
        Cafe_StaffHiredPermantly = 301,
        Cafe_StaffHiredTemporarily = 302,
        Cafe_StaffUpgraded = 401,
        CafeService_Opened = 501,
        Archive_ContainerBoxRemoved = 601,
        ExpansionPack_Unlocked = 701,
        Barista_ChangeWorkPlace = 801,
        Skin_Acquired = 901,
        Skin_Applied = 902,
        OrderApp_MoveMainTab = 1001,
        OrderApp_MoneyEarning = 2001,
        OrderApp_EnergyEarning = 2002,
        OrderApp_OnShowPage = 2101,
    };

    enum class VQReasonNotEnoughEnergy : int32_t {
        None = 0,
        SpeedUpOrder = 101,
    };

    // Not the same as VQPurchaseMethod further down: money is 4 here and 101 there.
    enum class VQItemPurchaseMethod : int32_t {
        None = 0,
        Free = 1,
        ByAD = 2,
        ByEnergy = 3,
        ByMoney = 4,
    };

    // Gem is 103 here, 101 in VQDailyShopItemType and 102 in VQPurchaseMethod. Casting between
    // these enums would change the meaning without a warning.
    enum class VQRewardItemType : int32_t {
        None = 0,
        Money = 101,
        Energy = 102,
        Gem = 103,
    };

    // Only the first two items carry a value in GetValueOfShopItem; BonusDaily is answered by
    // GetRewardOfDailyBonus.
    enum class VQShopItem : int32_t {
        None = 0,
        MoneyPackRV = 1401,
        EnergyPackRV = 1402,
        BonusDaily = 20001,
    };

    enum class VQGameMode : int32_t {
        None = 0,
        Normal = 101,
    };

    // The hundreds group the theme and the last digit counts its variants, but no code here
    // computes with that; ThemeNameOf lists each value.
    enum class VQThemeType : int32_t {
        None = 0,
        Jungle1 = 101,
        Jungle2 = 102,
        Desert1 = 201,
        Desert2 = 202,
        Winter1 = 301,
        Winter2 = 302,
        IndustrialArea1 = 401,
        IndustrialArea2 = 402,
    };

    enum class VQSpecialItemType : int32_t {
        None = 0,
        Begin = 100,
        MoveVehicleByCrane = 101,
        EmptyValetSpace = 102,
        ShufflePassenger = 103,
        End = 104,
    };

    // The values rise with difficulty, and zero means that it is not known, so a zeroed field
    // reads as Unknown and not as Easy.
    enum class VQLevelDifficulty : int32_t {
        Unknown = 0,
        Easy = 1,
        Normal = 2,
        Hard = 3,
        VeryHard = 4,
    };

    // Avata1 is 0, so a zeroed field already means a real avata. Use None, which is -1, to say
    // that there is none.
    enum class VQAvataType : int32_t {
        None = -1,
        Avata1 = 0,
        AvataLast = 1,
    };

    enum class VQMultiplierItemType : int32_t {
        None = -1,
    };

    enum class VQSelectorType : int32_t {
        None = -1,
    };

    enum class VQObstacleType : int32_t {
        None = 0,
        Static = 101,
        Multiplier = 201,
        ShootingMethod = 301,
        Jewel = 11001,
        Money = 11002,
    };

    // The markers here are the first and last real values themselves, unlike the exclusive markers
    // of the other enums: RarityBegin equals Common and RarityEnd equals Epic. A loop must
    // therefore include both ends, and a switch can't have cases for both names of one number.
    // Random lies outside the range.
    enum class VQRarityType : int32_t {
        None = 0,
        RarityBegin = 101,
        Common = 101,
        Rare = 102,
        Epic = 103,
        RarityEnd = 103,
        Random = 201,
    };

    // Keep the numbers between the markers without gaps, because GetAllDailyQuestTypes counts
    // through them.
    enum class VQDailyQuestType : int32_t {
        None = 0,
        DailyQuest_Begin = 100,
        DailyLogin = 101,
        Defeat50Waves = 102,
        ClearOneChapter = 103,
        Kill500Monsters = 104,
        Kill100MonstersBySpecificWeapon = 105,
        Earn350Coins = 106,
        UpgradeOneEquipment = 107,
        CompleteAllQuest = 108,
        DailyQuest_End = 109,
    };

    // The numbers 102 to 111 have no member names but are handed out all the same. Holding them is
    // well defined because the enum has a fixed underlying type. A switch over this enum needs a
    // default for them.
    enum class VQEnvironmentType : int32_t {
        None = 0,
        Environment_Begin = 100,
        Environment1 = 101,
        Environment_End = 112,
    };

    enum class VQDailyShopItemType : int32_t {
        None = 0,
        Gem = 101,
        EquipmentPiece = 102,
        CharacterPiece = 103,
    };

    enum class VQPurchaseMethod : int32_t {
        None = 0,
        Money = 101,
        Gem = 102,
    };

    enum class VQItemType : int32_t {
        None = 0,
    };

    // City and map.
    static const std::vector<VQCityType>& GetAllCityTypes();
    static const std::vector<VQMapType>& GetAllMaps();
    // Depends on the order of GetAllMaps. A value that is not in the list, such as None, is not
    // the last map.
    static bool IsLastMap(VQMapType map);
    // None means that there is no next map, either because this was the last or because the map is
    // not known.
    static VQMapType NextMapOf(VQMapType map);
    // Picks the map by level, five levels to a map, and wraps round at the end. The level index
    // starts at 0; a negative one gives None.
    static VQMapType GetNextEnvironment(int virtualLevelIndex);

    // Skins.
    static VQSkinKind SkinKindOf(VQSkinType skin);
    static bool IsSkinTypeCafe(VQSkinType skin);
    static bool IsSkinTypeCafeFloor(VQSkinType skin);
    static bool IsSkinTypeStaff(VQSkinType skin);
    // Always yields a usable skin; kinds without a case of their own get Cafe1.
    static VQSkinType DefaultSkinOf(VQSkinKind kind);
    static const std::vector<VQSkinKind>& GetAllSkinKinds();
    // Real skins only, without None. The overload below narrows the list to one kind and returns a
    // pointer instead of a reference, so that it can report an unknown kind.
    static const std::vector<VQSkinType>& GetAllSkinTypes();
    // Null for None or any value that is no skin kind.
    static const std::vector<VQSkinType>* GetAllSkinTypes(VQSkinKind kind);

    // Customers.
    static const std::vector<VQCustomerType>& GetAllCustomerTypes();
    static const std::vector<VQCustomerType>& GetAllCustomerCarTypes();
    // Draws from the walking customers alone; cars have their own function.
    static VQCustomerType GetRandomCustomerType();
    static VQCustomerType GetRandomCustomerCarType();
    static bool IsCustomerTypeCustomer(VQCustomerType type);
    static bool IsCustomerTypeCar(VQCustomerType type);

    // Staff.
    static const std::vector<VQStaffType>& GetAllStaffTypes();
    static const std::vector<VQStaffType>& GetAllStaffTypeBarista();
    static const std::vector<VQStaffType>& GetAllStaffTypeStockClerk();
    static const std::vector<VQStaffType>& GetAllStaffTypeBusser();
    static bool Staff_IsTypeBarista(VQStaffType type);
    static bool Staff_IsTypeStockClerk(VQStaffType type);
    static bool Staff_IsTypeBusser(VQStaffType type);
    // True for Barista1, StockClerk1 and Busser1.
    static bool Staff_IsFirstStaff(VQStaffType type);
    static VQStaffKind StaffKindOf(VQStaffType type);

    // Services.
    static const std::vector<VQCafeServiceType>& GetAllCafeServiceTypes();
    static const std::vector<VQOrderAppServiceType>& GetAllOrderAppServiceTypes();
    static bool IsOrderAppServiceExpansionPack(VQOrderAppServiceType type);

    // Cash pieces of the cash checkout.
    static float CashAmountOf(VQCashType cash);
    // Prefer this for adding and comparing amounts, since integers stay exact where the float
    // version may be off by a tiny rest.
    static int CashAmountOfInCent(VQCashType cash);
    // "¢ 10", "$ 5"; empty for anything that is no cash piece.
    static std::string CashStringOf(VQCashType cash);
    static bool IsCashTypeCent(VQCashType cash);
    static bool IsCashTypeBill(VQCashType cash);
    // Largest first.
    static const std::vector<VQCashType>& GetAllCashTypes();

    // Shop offers.
    static void GetValueOfShopItem(VQShopItem item, float& money, int& energy);
    // Gives 1 for BonusDaily and 0 for other items.
    static int GetRewardOfDailyBonus(VQShopItem item);
    static std::string NameOfShopItem(VQShopItem item);
    // The outputs are overwritten with zero whatever the item, so don't pass variables whose old
    // value is still needed.
    static int GetShopPriceForCoinPack(VQShopItem item, int& gem, int& gold);
    static bool IsShopItemCoinPack(VQShopItem item);

    // Level-game template.
    static std::string ThemeNameOf(VQThemeType theme);
    static const std::vector<VQThemeType>& GetAllThemeTypes();
    static const std::vector<VQThemeType>& GetAllThemeTypeForDefense();
    static const std::vector<VQSpecialItemType>& GetAllSpecialItemTypes();
    static std::string NameOfSpecialItem(VQSpecialItemType type);
    static std::string DescriptionOfSpecialItem(VQSpecialItemType type);
    static bool IsLevelDifficult(VQLevelDifficulty difficulty);
    static const std::vector<VQAvataType>& GetAllAvatas();
    // Never None, even if there were no avatas to draw from.
    static VQAvataType GetRandomAvata();
    static std::string AvataNameOf(VQAvataType avata);
    static const std::vector<VQDailyQuestType>& GetAllDailyQuestTypes();
    // For CompleteAllQuest the target is computed from the number of quests; the others are fixed.
    // Returns 0 for a value that is no quest.
    static float TargetOfDailyQuest(VQDailyQuestType quest);
    static const std::vector<VQEnvironmentType>& GetAllEnvironmentTypes();
    // The level index starts at 0 and wraps round after the eleven environments; a negative index
    // is accepted too and falls back to the first one.
    static VQEnvironmentType GetEnvironmentTypeOf(int realLevelIndex);
};

// This and the specialisations below give each enum its name table. They stand in this header
// because a specialisation must be declared before the first use that would instantiate the
// general template for the same enum. A new enum needs three things: its specialisation here, and
// its table and Names() in the .cpp file.
template <>
struct VQEnumNameTable<DescriptorElement::VQCityType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQMapType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQSkinKind> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQSkinType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQEventResult> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQCustomerType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQNPCEmotionType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQCharacterType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQStaffKind> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQStaffType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQCafeServiceType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQOrderAppServiceType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQPaymentType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQCashType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQCafeRatingFactorType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQCityChangeEventType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQReasonNotEnoughEnergy> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQItemPurchaseMethod> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQRewardItemType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQShopItem> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQGameMode> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQThemeType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQSpecialItemType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQLevelDifficulty> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQAvataType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQMultiplierItemType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQSelectorType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQObstacleType> {
    static std::span<const VQEnumNameEntry> Names();
};
// The rows behind this name two numbers twice, 101 and 103, so a number does not lead to a single
// name.
template <>
struct VQEnumNameTable<DescriptorElement::VQRarityType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQDailyQuestType> {
    static std::span<const VQEnumNameEntry> Names();
};
// Values from 102 to 111 come out of GetAllEnvironmentTypes but have no row in this table, so code
// that looks up a name must cope with finding none.
template <>
struct VQEnumNameTable<DescriptorElement::VQEnvironmentType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQDailyShopItemType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQPurchaseMethod> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<DescriptorElement::VQItemType> {
    static std::span<const VQEnumNameEntry> Names();
};

}  // namespace cafe
