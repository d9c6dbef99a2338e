// The "test_ad" gallery entry holds the test ad three seconds into its five.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempDir.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/TestAdNetwork.h"
#include "engine/ui/Text.h"

namespace cafe::test {
namespace {

class TestAdGallery : public eng::test::EngineTest {};

TEST_F(TestAdGallery, TheAdStandsThreeSecondsIntoItsCountdownWithItsCloseButton) {
    content::UIGallery::RegisterKitEntries();
    TempDir dir;
    ASSERT_TRUE(content::UIGallery::Prepare(dir.Path().string(), "test_ad"));
    Frames(120);  // two seconds more than the still: it holds
    auto* network = eng::FindObjectOfType<eng::TestAdNetwork>();
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->IsShowing());
    EXPECT_FLOAT_EQ(network->SecondsLeft(), 2.f);
    eng::GameObject* seconds = eng::GameObject::Find("SecondsLeft");
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->GetComponent<eng::Text>()->text(), "2");
    ASSERT_NE(network->CloseButton(), nullptr);
    EXPECT_TRUE(network->CloseButton()->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace cafe::test
