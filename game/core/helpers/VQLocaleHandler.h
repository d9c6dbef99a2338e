#pragma once
// The game's front door to the localisation service: a term's text in the current language (the
// key itself when the term is missing), term keys built from the game's enums, a random review
// line, and switching the language. Creates itself on first use on a persistent object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/IVQTaskTexts.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

class VQLocaleHandler : public eng::Component, public IVQTaskTexts {
public:
    // The order app's tab numbers, used as the keys of the tab labels.
    enum class VQTabMenuItemType : int32_t {
        None = 0,
        OrderAppMain = 1,
        Store = 100,
        Store_Procuct = 101,
        Store_Furniture = 102,
        Store_Decorator = 103,
        Manage = 200,
        Manage_License = 201,
        Manage_MenuPrice = 202,
        Manage_ServiceGrowth = 203,
        Manage_AreaGrowth = 204,
        Staff = 300,
        Staff_Barista = 301,
        Staff_StockClerk = 302,
        Staff_Busser = 303,
        Service = 400,
        Service_Service = 401,
        Service_Skin_Cafe = 402,
        Service_Skin_CafeFloor = 403,
        Service_Skin_Staff = 404,
        Bank = 500,
        Bank_Bank = 501,
    };

#define VQ_LOCALE_TERM(name) static constexpr const char* name = #name;
#include "game/core/helpers/VQLocaleTerms.inc"
#undef VQ_LOCALE_TERM

    // Every term constant, in declaration order.
    static const std::vector<std::string_view>& AllTermConstants();

    static VQLocaleHandler* Instance();
    static bool HasInstance();

    std::string GetLocalizedString(std::string_view strKey) const;
    bool ChangeLocale(int indexLocale);
    void LoopLocale();
    int CurrentLocaleIndex() const {
        return _currentLocale;
    }
    const std::vector<std::string>& AllLanguages() const {
        return _allLanguages;
    }

    std::string StringOf(VQTabMenuItemType type) const;
    std::string AppNameOf(VQTabMenuItemType type) const;
    std::string StaffRoleOf(DescriptorElement::VQStaffType type) const;
    std::string StaffNameOf(DescriptorElement::VQStaffType type) const;
    std::string StaffDescriptionOf(DescriptorElement::VQStaffType type) const;
    std::string NameOf(VQInteractableType::VQType type) const;
    std::string NameOfCashierDesk(VQInteractableType::VQType type) const;
    std::string NameOfOrderAppService(DescriptorElement::VQOrderAppServiceType type) const override;
    std::string DescriptionOfOrderAppService(DescriptorElement::VQOrderAppServiceType type) const;
    std::string NameOfCafeRatingFactor(DescriptorElement::VQCafeRatingFactorType type) const;
    std::string NameOf(DescriptorElement::VQSkinType type) const;
    std::string NameOf(VQInteractableType::VQRecipeType type) const;
    std::string GetInteractableActionName(VQInteractableType::VQInteractionType action) const;
    std::string NameOfCafeService(DescriptorElement::VQCafeServiceType type) const;
    std::string DescriptionOfCafeServcie(DescriptorElement::VQCafeServiceType type) const;
    std::string NameOfCafeSection(int section) const;
    // What a save record file holds, for the player ("abadata_it": money, energy and gems); the
    // file name itself for a record without a term.
    std::string NameOfSaveRecord(const std::string& fileName) const;
    std::string DescriptionOfTask(VQTaskType::VQTask task) const override;
    std::string DailyReportCharacterChatOf(int scoreCafeReview) const;
    std::string GetLocalizedLevelThemeName(int level) const;

    // The term keys behind the lookups (empty for values without one).
    static std::string KeyOf(VQInteractableType::VQType type);
    static std::string KeyOf(VQInteractableType::VQRecipeType type);
    static std::string KeyOfTab(VQTabMenuItemType type);
    static std::string KeyOfAction(VQInteractableType::VQInteractionType action);
    static std::string KeyOfCashierDesk(VQInteractableType::VQType type);
    static std::string KeyOfStaffName(DescriptorElement::VQStaffType type);
    static std::string KeyOfStaffRole(DescriptorElement::VQStaffType type);
    static std::string KeyOfStaffDescription(DescriptorElement::VQStaffType type);
    static std::string KeyOfSkin(DescriptorElement::VQSkinType type);
    static std::string KeyOfTask(VQTaskType::VQTask task);
    // Every key the lookups can build (tab labels, names, descriptions, tasks, review lines).
    static std::vector<std::string> AllEnumKeys();

    // IVQTaskTexts
    std::string TextOf(std::string_view termKey) const override {
        return GetLocalizedString(termKey);
    }
    std::string NameOfType(VQInteractableType::VQType type) const override {
        return NameOf(type);
    }
    std::string NameOfRecipe(VQInteractableType::VQRecipeType recipe) const override {
        return NameOf(recipe);
    }
    std::string RoleOfStaff(DescriptorElement::VQStaffType staff) const override {
        return StaffRoleOf(staff);
    }

protected:
    void OnDestroy() override;

private:
    void _Initialize();
    eng::Routine _ChangeLocaleRoutine(int index);

    bool _isChanging = false;
    int _currentLocale = -1;
    std::vector<std::string> _allLanguages;
};

}  // namespace cafe
