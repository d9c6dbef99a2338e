/*
 * Loads the game's behaviour graphs and looks up the tasks they can name. SetUp registers the
 * tasks first, since graphs refer to them by name, and one test feeds in a faulty graph to see
 * where its error points.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/TaskFactory.h"
#include "game/characters/bt/VQBTRegistry.h"

namespace cafe {
namespace {

class CustomerGraphTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VQBTRegistry::RegisterAll();
    }
};

TEST_F(CustomerGraphTest, EveryGameGraphLoadsWithoutAFinding) {
    const auto findings = VQBTRegistry::CheckGraphs();
    std::string all;
    // Joined into one text so that a failure prints each finding, not just their number.
    for (const auto& f : findings)
        all += f + "\n";
    EXPECT_TRUE(findings.empty()) << all;
    EXPECT_TRUE(eng::bt::BehaviorGraphLoader::LoadAsset("bt/customer.xml").ok());
}

TEST_F(CustomerGraphTest, ABrokenGraphIsReportedByLine) {
    const auto result = eng::bt::BehaviorGraphLoader::LoadText(R"(<BehaviorTree name="Bad">
  <Sequence>
    <VQBTMoveToTransform TargetDestinaton="{Nowhere}"/>
  </Sequence>
</BehaviorTree>)",
                                                               "bt/bad.xml");
    ASSERT_FALSE(result.ok());
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors.front().find("bt/bad.xml:3"), std::string::npos) << result.errors.front();
}

TEST_F(CustomerGraphTest, TheFactoryKnowsEveryGameTaskWithItsSpelledFields) {
    for (const auto& name : VQBTRegistry::TaskNames())
        EXPECT_NE(eng::bt::TaskFactory::Find(name), nullptr) << name;
    const auto* move = eng::bt::TaskFactory::Find("VQBTMoveToPosition");
    ASSERT_NE(move, nullptr);
    bool typo = false, arrival = false;
    for (const auto& f : move->fields) {
        // Graph attributes match these exact spellings, so renaming a field means changing the
        // graphs too.
        typo |= f.name == "TargetPoition";
        arrival |= f.name == "DisableNavMeshAgentOnArribal";
    }
    EXPECT_TRUE(typo && arrival);
}

}  // namespace
}  // namespace cafe
