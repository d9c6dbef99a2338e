/*
 * Tests machine content from two sides: what CheckMachineContent reports about recipe tables, and
 * how machines popped from the pool are laid out. The shipped tables must give no findings, while
 * three hand-built faulty rows must give exactly three, so the checker is shown to be neither
 * silent nor overeager. The last test pops each machine in turn and reads its stand points, camera
 * and menu tag. The fixture registers the templates after the base set-up, before any test body
 * runs.
 */
#include <gtest/gtest.h>

#include "game/world/shelves/VQPfPriceTag.h"

#include "content/world/machines/MachineContent.h"
#include "content/world/machines/MachineContentChecks.h"
#include "content/world/machines/MachineParts.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "game/world/machines/VQPfCoffeeMachine.h"
#include "world/MachineRig.h"

namespace cafe::test {
namespace {

class MachineContentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::machines::RegisterMachineTemplates();
    }
};

TEST_F(MachineContentTest, ShippedMachinesAndRecipesHaveNoFindings) {
    VQStaticDataReport report;
    VQStaticDataAssets shipped = VQStaticDataLoader::LoadAll(eng::Assets::Root(), report);
    ASSERT_NE(shipped.RecipeInfo, nullptr);
    // An empty table would leave no recipe to find fault with, and the test would pass without
    // having checked one.
    ASSERT_FALSE(shipped.RecipeInfo->Recipes().empty());
    const std::vector<std::string> findings = content::machines::CheckMachineContent(*shipped.RecipeInfo);
    // Each finding becomes its own non-fatal failure, so one run lists them all.
    for (const std::string& f : findings)
        ADD_FAILURE() << f;
}

TEST_F(MachineContentTest, FaultyRecipesAreNamed) {
    using T = VQInteractableType::VQType;
    using R = VQInteractableType::VQRecipeType;
    VQStaticDataRecipeInfo recipes;
    // Fills in only the recipe type and the ingredient lines; other fields keep their defaults.
    // The row is wrapped in an optional because that is what SetRows is given.
    auto row = [](R recipe, std::vector<std::pair<T, int>> lines) {
        VQStaticDataRecipeInfo::Row r;
        r.RecipeType = recipe;
        for (auto [t, n] : lines)
            r.Ingredients.push_back({t, n});
        return std::optional<VQStaticDataRecipeInfo::Row>(r);
    };
    recipes.SetRows({
        row(R::CoffeeMocha, {{T::FoodIngredient_ChocorateSyrup, 1}}),  // nothing to mix
        row(R::Smoothie_Mango,
            {{T::FoodIngredient_Mango, 1}, {T::FreeFoodIngredient_Ice, 1}}),  // ice has no lever
        row(R::JuiceApple, {{T::FoodIngredient_Apple, 2}}),                   // count 2
    });
    const std::vector<std::string> findings = content::machines::CheckMachineContent(recipes);
    auto named = [&](const std::string& part) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    // Findings name recipes and ingredients by number: 1005 is the mocha, 2102 the mango smoothie,
    // 6002 the ice, 2002 the apple juice and 10106 the apple.
    EXPECT_TRUE(named("coffee machine: recipe 1005 has nothing to mix"));
    EXPECT_TRUE(named("blender: recipe 2102 needs ingredient 6002"));
    EXPECT_TRUE(named("recipe 2002: ingredient 10106 counts 2"));
    // One finding per faulty row: the mango line beside the ice, for instance, must not be
    // reported too.
    EXPECT_EQ(findings.size(), 3u);
}

TEST_F(MachineContentTest, MachinesStandOnTheFloorWithTheirViewAndParts) {
    for (VQObjectPoolItemType item :
         {VQObjectPoolItemType::VQPfCoffeeMachine, VQObjectPoolItemType::VQPfJuiceMachine,
          VQObjectPoolItemType::VQPfBlenderMachine}) {
        SCOPED_TRACE(ObjectPoolItemTypes::NameOf(item));
        auto* machine = services->ObjectPool()->PopupObject<VQPfBeverageMachineBase>(item, nullptr);
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->ObjectItemType(), item);
        // Stand points are authored on the floor, so reading them moves nothing.
        ASSERT_NE(machine->GetStaffWorkingPoint(), nullptr);
        EXPECT_FLOAT_EQ(machine->GetStaffWorkingPosition().y, 0.f);
        EXPECT_FLOAT_EQ(machine->GetStaffReadyPosition().y, 0.f);
        // Staff face the machine from in front of it.
        EXPECT_LT(machine->GetStaffWorkingDirection().z, -0.9f);
        ASSERT_NE(machine->GetVirtualCameraForPlayer(), nullptr);
        EXPECT_FLOAT_EQ(machine->BeverageSpeed(), 1.f);
        EXPECT_TRUE(machine->DefaultConnectedCashierDesk().empty());
        // The menu tag is the machine's own, a menu price tag that belongs to it and can be set.
        VQPfPriceTag* tag = machine->GetPriceTagForMenu(0);
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->InteractableType(), VQInteractableType::VQType::PriceTag_MenuTag);
        EXPECT_TRUE(tag->transform()->IsChildOf(machine->transform()));
        // The espresso is shown on the juicer and the blender as well: the tag takes the recipe it
        // is given, whatever machine it hangs on.
        tag->ShowPriceWith(VQInteractableType::VQRecipeType::CoffeeEspresso, 2.5f);
        EXPECT_TRUE(tag->IsVisible());
        EXPECT_EQ(tag->SellingMenuType(), VQInteractableType::VQRecipeType::CoffeeEspresso);
        tag->HidePrice();
        EXPECT_FALSE(tag->IsVisible());
        machine->DestroySelf(0.f, 0.f);
    }
}

}  // namespace
}  // namespace cafe::test
