/*
 * Checks how a task row turns into the sentence shown to the player, and how tips fall into kinds.
 * DescriptionOfTask takes its template from the text source, by the row's override key if there is
 * one and by the task otherwise, then fills {0} with the target that this type of task uses. The
 * fake text source puts a different prefix on each sort of name, so the result shows which lookup
 * was called.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/data/static/VQStaticTaskInfoData.h"
#include "game/data/vocabulary/IVQTaskTexts.h"
#include "game/data/vocabulary/VQEnumNames.h"
#include "game/data/vocabulary/VQGameTipType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {
namespace {

using Task = VQTaskType::VQTask;

// Terms by key; a missing term answers its key, as the localisation front end does.
class FakeTexts : public IVQTaskTexts {
public:
    // The transparent comparator lets find take a string_view directly, without building a
    // std::string for each lookup.
    std::map<std::string, std::string, std::less<>> terms;
    std::string TextOf(std::string_view key) const override {
        auto it = terms.find(key);
        return it == terms.end() ? std::string(key) : it->second;
    }
    // Goes through the same terms, keyed by the enumerator's name, so a test sets a task's
    // template by adding an entry such as Task_CleanTable.
    std::string DescriptionOfTask(Task task) const override { return TextOf(VQEnumNames::NameOf(task)); }
    std::string NameOfType(VQInteractableType::VQType type) const override {
        return "type:" + std::string(VQEnumNames::NameOf(type));
    }
    std::string NameOfRecipe(VQInteractableType::VQRecipeType recipe) const override {
        return "recipe:" + std::string(VQEnumNames::NameOf(recipe));
    }
    std::string RoleOfStaff(DescriptorElement::VQStaffType staff) const override {
        return "staff:" + std::string(VQEnumNames::NameOf(staff));
    }
    std::string NameOfOrderAppService(DescriptorElement::VQOrderAppServiceType service) const override {
        return "service:" + std::string(VQEnumNames::NameOf(service));
    }
};

// The targets and the override keep their defaults, so each test sets only the field that its task
// is meant to read.
VQStaticTaskInfoData Row(Task task) {
    VQStaticTaskInfoData row;
    row.TaskType = task;
    row.TotalCount = 1;
    return row;
}

TEST(VocabularyTaskType, DescriptionFillsTheTargetOfItsTaskType) {
    FakeTexts texts;
    texts.terms = {
        {"Task_OrderInventory", "Order {0}"},     {"Task_TapMenuForJuiceMachine", "Tap the menu of {0}"},
        {"Task_SetPriceOfMenu", "Price {0}"},     {"Task_HireStaffTemporarily", "Hire a {0}"},
        {"Task_UnlockServicePack", "Unlock {0}"}, {"Task_CheckoutCustomer", "Serve {0}"},
        {"Task_OpenCafe", "Open up {0}"},         {"Task_CleanTable", "Clean a table"}};
    auto order = Row(Task::Task_OrderInventory);
    order.TargetInteractableType = VQInteractableType::VQType::FoodCake_Chocolate;
    // The order task reads the interactable target: "Order {0}" with the chocolate cake becomes
    // "Order type:FoodCake_Chocolate".
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&order, texts), "Order type:FoodCake_Chocolate");
    // No target is set on this row. The juicer has to come from the task type itself.
    auto juice = Row(Task::Task_TapMenuForJuiceMachine);
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&juice, texts), "Tap the menu of type:Juicer_Juicer");
    auto price = Row(Task::Task_SetPriceOfMenu);
    price.TargetRecipeType = VQInteractableType::VQRecipeType::CoffeeEspresso;
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&price, texts), "Price recipe:CoffeeEspresso");
    auto hire = Row(Task::Task_HireStaffTemporarily);
    hire.TargetStaffType = DescriptorElement::VQStaffType::Busser1;
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&hire, texts), "Hire a staff:Busser1");
    auto pack = Row(Task::Task_UnlockServicePack);
    pack.TargetOrderAppServiceType = DescriptorElement::VQOrderAppServiceType::StaffPack;
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&pack, texts), "Unlock service:StaffPack");
    auto clean = Row(Task::Task_CleanTable);
    // A template without a placeholder comes back unchanged.
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&clean, texts), "Clean a table");
    // A checkout without a recipe and a type outside the fill table keep their placeholder.
    auto checkout = Row(Task::Task_CheckoutCustomer);
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&checkout, texts), "Serve {0}");
    auto open = Row(Task::Task_OpenCafe);
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&open, texts), "Open up {0}");
}

TEST(VocabularyTaskType, OverrideTermReplacesTheTaskTextAndAMissingTermShowsItsKey) {
    FakeTexts texts;
    texts.terms = {{"Task_CheckoutCustomer_OW_Any", "Serve any customer"},
                   {"Task_CheckoutCustomer", "Serve {0}"}};
    auto row = Row(Task::Task_CheckoutCustomer);
    // The recipe is set on purpose: it is there to fill the plain template, so its absence from
    // the result shows that the override was used instead.
    row.TargetRecipeType = VQInteractableType::VQRecipeType::CoffeeLatte;
    row.OverrideWhatToDo = "Task_CheckoutCustomer_OW_Any";
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&row, texts), "Serve any customer");
    row.OverrideWhatToDo = "Missing_Term";
    // The text source answers an unknown key with the key itself, and that reaches the player as
    // it is; there is no return to the task's own template.
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&row, texts), "Missing_Term");
    // A null row is allowed and gives an empty text.
    EXPECT_EQ(VQTaskType::DescriptionOfTask(nullptr, texts), "");
    // A term that exists but is empty differs from a missing one: the result stays empty and does
    // not show the key. The override is cleared next, as it would otherwise still be picked.
    texts.terms["Task_CheckoutCustomer"] = "";
    row.OverrideWhatToDo.clear();
    EXPECT_EQ(VQTaskType::DescriptionOfTask(&row, texts), "");
}

TEST(VocabularyGameTipType, TipKindsGroupTheTips) {
    using Tip = VQGameTipType::VQTipType;
    using Kind = VQGameTipType::VQTipKind;
    EXPECT_EQ(VQGameTipType::TipKindOf(Tip::OpenTheCafe), Kind::CafeOpenClose);
    EXPECT_EQ(VQGameTipType::TipKindOf(Tip::CloseCafeAndReview), Kind::CafeOpenClose);
    EXPECT_EQ(VQGameTipType::TipKindOf(Tip::NoStock), Kind::StockInCafe);
    EXPECT_EQ(VQGameTipType::TipKindOf(Tip::None), Kind::None);
    // 103 names no tip, and such a value falls to None instead of joining a neighbouring kind.
    EXPECT_EQ(VQGameTipType::TipKindOf(static_cast<Tip>(103)), Kind::None);
}

}  // namespace
}  // namespace cafe
