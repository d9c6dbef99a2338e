// The shipped task chain as the player reads it at the top of the screen: the shipped task table
// and English texts, through the game's own task-text lookup.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/core/CoreContent.h"
#include "content/scenes/Scenes.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "support/EngineFixture.h"

namespace cafe::content {
namespace {

using Task = VQTaskType::VQTask;

class TaskTextsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterCoreContent();
        if (!VQStaticData::HasInstance()) BuildStaticData();
        ASSERT_TRUE(VQStaticData::HasInstance());
        ASSERT_NE(VQLocaleHandler::Instance(), nullptr);
    }
    void TearDown() override {
        eng::Localization::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(TaskTextsTest, EveryTaskOfTheShippedChainReadsAsPlainEnglish) {
    const VQStaticDataTaskInfo* tasks = VQStaticData::Instance()->TaskInfo();
    ASSERT_NE(tasks, nullptr);
    std::set<std::string> hiresForTheDay, hiresForGood;
    std::string previous;
    int count = 0;
    for (int i = 0; const VQStaticTaskInfoData* row = tasks->TaskOf(i); ++i, ++count) {
        const std::string text = VQTaskType::DescriptionOfTask(row);
        SCOPED_TRACE("task " + std::to_string(i) + ": \"" + text + "\"");
        ASSERT_FALSE(text.empty());
        // A term key or a placeholder left over is no text for a player.
        EXPECT_EQ(text.find_first_of("{}_"), std::string::npos);
        EXPECT_NE(text.rfind("Task", 0), 0u);
        EXPECT_NE(text, previous) << "two tasks in a row read the same";
        previous = text;
        switch (row->TaskType) {
            case Task::Task_WaitOrderOrUseEnergy:
                // The way round the wait says what it costs.
                EXPECT_NE(text.find("energy"), std::string::npos);
                break;
            case Task::Task_PlaceStockOnShelf:
                if (row->TotalCount > 1) {
                    EXPECT_NE(text.find(std::to_string(row->TotalCount)), std::string::npos) << "the count helps";
                }
                break;
            case Task::Task_HireStaffTemporarily:
                hiresForTheDay.insert(text);
                break;
            case Task::Task_HireStaffPermanantly:
                hiresForGood.insert(text);
                break;
            default:
                break;
        }
    }
    EXPECT_GT(count, 0);
    // The day's hire and the hire for good never read alike.
    for (const std::string& text : hiresForGood)
        EXPECT_EQ(hiresForTheDay.count(text), 0u) << text;
}

}  // namespace
}  // namespace cafe::content
