/*
 * Follows live UI objects from the canvas into the draw list, and in some tests on through the
 * batcher to final vertices. The fixture supplies one canvas, the tests hang images, text, masks
 * and particles under it, run a frame, and then collect. Two ways of collecting are covered:
 * straight from the canvases, and through the list the renderer gets, which a provider can
 * replace.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/UIBatcher.h"
#include "engine/render/UISource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

class UISourceTest : public test::EngineTest {
protected:
    // The base set-up runs first, so the engine is ready before objects are created. The tests
    // rely on the canvas being unscaled at 1920 x 1080: positions set on nodes are compared
    // directly with vertex positions.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1920, 1080);
        auto* go = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = go->AddComponent<Canvas>();
        go->AddComponent<CanvasScaler>();
    }
    // Anchors and pivot all sit at the parent's lower left corner. With the anchors together, pos
    // is the offset of the node's own corner and size is its real size, whatever size the parent
    // has.
    RectTransform* Node(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }
    Canvas* canvas = nullptr;
};

TEST_F(UISourceTest, FilledImageReachesTheBatcherCutToItsAmount) {
    auto* img = Node("Bar", canvas->transform(), {100, 100}, {400, 40})->gameObject()->AddComponent<Image>();
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(FillMethod::Horizontal);
    img->SetFillAmount(0.5f);
    Frame();
    DrawList list;
    UISource::CollectCanvases(list);
    ASSERT_EQ(list.canvases.size(), 1u);
    ASSERT_EQ(list.canvases[0].items.size(), 1u);
    EXPECT_EQ(list.canvases[0].items[0].kind, DrawItemKind::Filled);
    UIBatcher b;
    b.Build(list);
    ASSERT_FALSE(b.vertices().empty());
    float minX = 1e9f, maxX = -1e9f;
    for (auto& v : b.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(minX, 100.f, 0.5f);
    // The bar starts at 100 and half of its 400 width is filled, so it ends at 100 + 200 = 300.
    EXPECT_NEAR(maxX, 300.f, 0.5f);
}

TEST_F(UISourceTest, TextUnderARectMaskIsClippedToTheMask) {
    auto* mask = Node("Mask", canvas->transform(), {0, 0}, {120, 200});
    mask->gameObject()->AddComponent<RectMask2D>();
    auto* text = Node("Label", mask, {0, 0}, {1000, 200})->gameObject()->AddComponent<Text>();
    text->SetText("A long label that runs far past the mask");
    text->SetFontSize(40);
    // Without overflow the line could wrap; here it must run on past the 120 wide mask so that
    // there is something to cut.
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    Frame();
    DrawList list;
    UISource::CollectCanvases(list);
    ASSERT_EQ(list.canvases.size(), 1u);
    const auto& c = list.canvases[0];
    ASSERT_EQ(c.clips.size(), 1u);
    EXPECT_NEAR(c.clips[0].rect.width, 120.f, 0.5f);
    ASSERT_FALSE(c.items.empty());
    // The text refers to the mask by its index in the canvas's clips, and the batcher does the
    // actual cutting from that.
    EXPECT_EQ(c.items[0].clip, 0);
    UIBatcher b;
    b.Build(list);
    ASSERT_FALSE(b.vertices().empty());
    for (auto& v : b.vertices())
        EXPECT_LE(v.position.x, 120.f + 1e-3f);
    // A mask switched off lets the whole line through.
    mask->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    UISource::CollectCanvases(list);
    b.Build(list);
    float maxX = 0;
    for (auto& v : b.vertices())
        maxX = std::max(maxX, v.position.x);
    // Passing 300 proves that the text really was longer than the mask, so the limit of 120 above
    // came from clipping and not from a short line.
    EXPECT_GT(maxX, 300.f);
}

TEST_F(UISourceTest, CanvasesComeOutInSortOrder) {
    auto* topGo = GameObject::CreateWith<RectTransform>("Top");
    auto* top = topGo->AddComponent<Canvas>();
    // The sorting orders are 5 here and 1 for the fixture's canvas, so the fixture's canvas must
    // come first and be drawn underneath. Each canvas holds an image so that it has something to
    // draw.
    top->SetSortingOrder(5);
    Node("a", topGo->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    Node("b", canvas->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    canvas->SetSortingOrder(1);
    Frame();
    DrawList list;
    UISource::CollectCanvases(list);
    ASSERT_EQ(list.canvases.size(), 2u);
    EXPECT_EQ(list.canvases[0].canvasId, canvas->GetInstanceID());
    EXPECT_EQ(list.canvases[1].canvasId, top->GetInstanceID());
}

}  // namespace
}  // namespace eng

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"

namespace eng {
namespace {

TEST_F(UISourceTest, ParticlesUnderACanvasDrawAsUiQuadsNotInTheWorld) {
    auto* node = Node("Confetti", canvas->transform(), {500, 300}, {10, 10});
    auto* ps = node->gameObject()->AddComponent<ParticleSystem>();
    // With automatic play off and no speed, the three particles emitted below are the only ones
    // expected, and they stay where they start.
    ps->main().playOnAwake = false;
    ps->main().startSize = 24.f;
    ps->main().startSpeed = 0.f;
    ps->Emit(3);
    Frame();
    DrawList list;
    UISource::CollectCanvases(list);
    ASSERT_EQ(list.canvases.size(), 1u);
    int quads = 0;
    for (auto& it : list.canvases[0].items) {
        // Items are matched by the id of the object they came from, so quads from other sources
        // would not be counted.
        if (it.sourceId != ps->GetInstanceID()) continue;
        ++quads;
        EXPECT_EQ(it.rect.width, 24.f);
        EXPECT_FALSE(it.texture.IsNone());
    }
    EXPECT_EQ(quads, 3);
    RenderQueue::View everything;
    // The scale takes x = 1920 to 0.192, well inside the clip range of -1 to 1. Culling therefore
    // cannot be the reason the particle system is missing from the world's queue.
    everything.viewProjection = glm::scale(Matrix4{1}, Vector3{1e-4f});  // the whole canvas in view
    std::vector<RenderItem> items;
    RenderQueue::Build(everything, items);
    for (auto& it : items)
        EXPECT_NE(it.renderer, ps);
}

}  // namespace
}  // namespace eng

#include "engine/ui/Outline.h"

namespace eng {
namespace {

TEST_F(UISourceTest, TheRendererGetsTheToolkitListWithParticlesClippedByTheirMask) {
    auto* mask = Node("Mask", canvas->transform(), {100, 100}, {200, 200});
    mask->gameObject()->AddComponent<RectMask2D>();
    auto* label = Node("Label", mask, {0, 0}, {200, 50})->gameObject();
    label->AddComponent<Text>()->SetText("Hi");
    label->AddComponent<Outline>();  // effects come from the toolkit's builder
    auto* ps = Node("Sparks", mask, {50, 50}, {10, 10})->gameObject()->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().startSpeed = 0.f;
    ps->Emit(2);
    Frame();
    DrawList list;
    UISource::Collect(list);
    ASSERT_EQ(list.canvases.size(), 1u);
    const auto& c = list.canvases[0];
    // The label and the particles sit under the same mask, and the particles must point at its
    // existing clip, index 0, instead of adding a second one.
    ASSERT_EQ(c.clips.size(), 1u);
    int text = 0, sparks = 0;
    for (auto& it : c.items) {
        if (it.kind == DrawItemKind::Text) ++text;
        if (it.sourceId == ps->GetInstanceID()) {
            ++sparks;
            EXPECT_EQ(it.clip, 0);
        }
    }
    EXPECT_GT(text, 1);  // the label and its outline copies
    EXPECT_EQ(sparks, 2);

    UISource::SetProvider([](DrawList& out) { out.canvases.emplace_back().canvasId = 77; });
    UISource::Collect(list);
    // The provider is shared by the whole program, so it is taken out before the checks. A failed
    // ASSERT returns at once and would otherwise leave it in place for later tests.
    UISource::SetProvider(nullptr);
    // The list still held a canvas from the first collect, so a count of one shows that Collect
    // empties it before the provider adds to it.
    ASSERT_EQ(list.canvases.size(), 1u);
    EXPECT_EQ(list.canvases[0].canvasId, 77u);
    UISource::Collect(list);
    // With the provider gone, collecting goes back to the real canvases.
    EXPECT_EQ(list.canvases[0].canvasId, canvas->GetInstanceID());
}

}  // namespace
}  // namespace eng
