#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/render/WorldText.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

// World text and flat pictures are read from their -z side. A label written on a board must
// have that side away from the board, or whoever reads it sees it mirrored through the board
// (or not at all).
class WorldLabelsFacingTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCoreContent();
    }

    static std::string PathOf(const eng::Transform* t) {
        std::string out;
        for (; t; t = t->parent()) out = "/" + t->gameObject()->name() + out;
        return out;
    }

    // The board a label is written on: of the meshes whose own box, grown by `reach`, holds the
    // label and is thin across the label's face, the one with the largest face.
    static const eng::MeshRenderer* BoardOf(const eng::Renderer& label,
                                            const std::vector<eng::MeshRenderer*>& meshes, float reach) {
        const eng::Vector3 at = label.transform()->position();
        const eng::MeshRenderer* best = nullptr;
        float bestFace = 0.f;
        for (eng::MeshRenderer* m : meshes) {
            const auto* filter = m->GetComponent<eng::MeshFilter>();
            const eng::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
            if (!mesh) continue;
            const eng::Bounds local = mesh->bounds();
            const eng::Vector3 scale = glm::abs(m->transform()->lossyScale());
            const eng::Vector3 ext = local.extents * scale;
            const eng::Vector3 p = (m->transform()->InverseTransformPoint(at) - local.center) * scale;
            const eng::Vector3 d = glm::abs(p) - ext;
            if (d.x > reach || d.y > reach || d.z > reach) continue;
            // Thin along one axis: the board's face is the other two.
            const float thin = std::min({ext.x, ext.y, ext.z});
            const float face = ext.x * ext.y * ext.z / std::max(thin, 1e-5f);
            if (thin * thin > face * 0.1f || face <= bestFace) continue;
            bestFace = face;
            best = m;
        }
        return best;
    }

    static eng::Vector3 BoardCentre(const eng::MeshRenderer& m) {
        const auto* filter = m.GetComponent<eng::MeshFilter>();
        return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds().center : eng::Vector3{0};
    }

    // Labels written the wrong way round in `root`: their reading side faces into their board.
    static std::vector<std::string> Mirrored(eng::GameObject* root, int& checked) {
        std::vector<eng::Renderer*> labels;
        for (auto* t : root->GetComponentsInChildren<eng::WorldText>(true)) labels.push_back(t);
        for (auto* s : root->GetComponentsInChildren<eng::SpriteRenderer>(true)) labels.push_back(s);
        const std::vector<eng::MeshRenderer*> meshes = root->GetComponentsInChildren<eng::MeshRenderer>(true);
        std::vector<std::string> out;
        for (eng::Renderer* label : labels) {
            // The board is the nearest the label's own object group has: its parent's parts, else
            // its grandparent's, and so on up.
            const eng::MeshRenderer* board = nullptr;
            for (eng::Transform* up = label->transform()->parent(); up && !board; up = up->parent()) {
                std::vector<eng::MeshRenderer*> near;
                for (eng::MeshRenderer* m : meshes)
                    if (m->transform()->IsChildOf(up)) near.push_back(m);
                board = BoardOf(*label, near, 0.015f);
                if (up == root->transform()) break;
            }
            if (!board) continue;
            ++checked;
            const eng::Vector3 at = label->transform()->position();
            const eng::Vector3 behind = label->transform()->forward();
            if (glm::dot(board->transform()->TransformPoint(BoardCentre(*board)) - at, behind) < -1e-4f)
                out.push_back(PathOf(label->transform()) + " on " + PathOf(board->transform()));
        }
        return out;
    }
};

TEST_F(WorldLabelsFacingTest, EveryLabelInTheCityFacesAwayFromItsBoard) {
    eng::GameObject* root =
        eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
    ASSERT_NE(root, nullptr);
    // Every section, service root and default item shown, so that every board is there.
    for (eng::Transform* t : root->GetComponentsInChildren<eng::Transform>(true))
        t->gameObject()->SetActive(true);
    Frame();
    int checked = 0;
    EXPECT_EQ(Mirrored(root, checked), std::vector<std::string>{});
    // The unlock labels, the open sign's faces, the screens and the machines' cards at least.
    EXPECT_GE(checked, 8);
}

TEST_F(WorldLabelsFacingTest, EveryPooledObjectsLabelsFaceAwayFromTheirBoards) {
    std::vector<std::string> found;
    for (VQObjectPoolItemType type : ObjectPoolItemTypes::All()) {
        if (type == VQObjectPoolItemType::VQPfCity1) continue;
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
        if (!go) continue;
        for (eng::Transform* t : go->GetComponentsInChildren<eng::Transform>(true))
            t->gameObject()->SetActive(true);
        int checked = 0;
        for (std::string& m : Mirrored(go, checked)) found.push_back(ObjectPoolItemTypes::NameOf(type) + ": " + m);
        eng::GameObject::Destroy(go);
    }
    Frame();
    EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
}  // namespace cafe
