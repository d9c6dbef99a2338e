/*
 * Tests a skin manager whose table holds the textures themselves. A test fills the table, calls
 * Initialize to cache it, and then switches skins and looks at which textures the materials carry.
 * Several skins write to the same wall material, so what one skin leaves alone still shows the
 * result of the skin before it, and the order of the switches matters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/hub/SkinManager.h"
#include "support/EngineFixture.h"

using SkinType = cafe::DescriptorElement::VQSkinType;

template <>
struct eng::Designer<struct OldSkinTestTag> {
    static void Table(cafe::SkinManager& m, std::vector<cafe::SkinManager::_VQStoreSkinInfo> skins) {
        m._storeSkins = std::move(skins);
    }
};

namespace cafe {
namespace {

class SkinManagerTest : public eng::test::EngineTest {
protected:
    SkinManager* Manager(std::vector<SkinManager::_VQStoreSkinInfo> table) {
        auto* m = eng::GameObject::Create("SkinManager")->AddComponent<SkinManager>();
        eng::Designer<OldSkinTestTag>::Table(*m, std::move(table));
        return m;
    }
    // The property names are left at their defaults, which the test reads back as _BaseMap and
    // _BumpMap.
    static SkinManager::_VQSkinMaterialData Entry(eng::Material* m, eng::Texture2D* base,
                                                  eng::Texture2D* normal) {
        SkinManager::_VQSkinMaterialData d;
        d.MaterialForSkin = m;
        d.BaseTexture = base;
        d.NormalTexture = normal;
        return d;
    }
};

TEST_F(SkinManagerTest, EmptyTableNeitherCachesNorStarts) {
    SkinManager* m = Manager({});
    m->Initialize();
    EXPECT_EQ(m->status(), ManagerStatus::Shutdown);
}

TEST_F(SkinManagerTest, AppliesItsOwnTexturesWherePropertyAndTextureArePresent) {
    auto* wall = eng::Material::Create(nullptr, "Wall");
    auto* floor = eng::Material::Create(nullptr, "Floor");
    auto* a = eng::Texture2D::Create(2, 2);
    auto* b = eng::Texture2D::Create(2, 2);
    auto* n = eng::Texture2D::Create(2, 2);
    SkinManager::_VQSkinMaterialData noProperty = Entry(floor, b, n);
    // With no property name the base texture has nowhere to go, even though one is given. The
    // floor therefore gets its normal map but no base map.
    noProperty.BaseTextureName.clear();
    // The Cafe1 entry without a material has to be passed over without disturbing the wall entry
    // beside it.
    SkinManager* m = Manager({
        {SkinType::Cafe1, {Entry(wall, a, n), Entry(nullptr, b, n)}},
        {SkinType::Cafe2, {Entry(wall, b, nullptr), noProperty}},
        {SkinType::None, {Entry(wall, nullptr, nullptr)}},
    });
    m->ChangeStoreSkinTo(SkinType::Cafe1);  // not initialised: nothing cached yet
    EXPECT_EQ(wall->GetTexture("_BaseMap"), nullptr);

    m->Initialize();
    EXPECT_EQ(m->status(), ManagerStatus::Started);
    m->ChangeStoreSkinTo(SkinType::Cafe1);
    EXPECT_EQ(wall->GetTexture("_BaseMap"), a);
    EXPECT_EQ(wall->GetTexture("_BumpMap"), n);

    m->ChangeStoreSkinTo(SkinType::Cafe2);
    EXPECT_EQ(wall->GetTexture("_BaseMap"), b);
    EXPECT_EQ(wall->GetTexture("_BumpMap"), n);  // no normal texture: kept
    EXPECT_EQ(floor->GetTexture("_BaseMap"), nullptr);
    EXPECT_EQ(floor->GetTexture("_BumpMap"), n);

    m->ChangeStoreSkinTo(SkinType::None);
    // The None skin is in the table but has no textures, and Staff1 is not in the table; neither
    // may clear what Cafe2 left on the wall.
    m->ChangeStoreSkinTo(SkinType::Staff1);
    EXPECT_EQ(wall->GetTexture("_BaseMap"), b);
}

}  // namespace
}  // namespace cafe
