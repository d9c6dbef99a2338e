/*
 * Checks how materials store values and how renderers share or own them. A material answers with
 * its own value, or with the shader's default until one is set. Renderers start out on a shared
 * material, and the first request for a private one makes an instance that replaces it in the slot
 * and belongs to that renderer from then on. The render log serves as the witness for property and
 * material changes, so tests that read it must switch recording on before the change they look
 * for.
 */
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderLog.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

class MaterialTest : public test::EngineTest {
protected:
    // A failed ASSERT leaves the test body early, but TearDown still runs, so switching the log
    // off and emptying it here keeps a failed test from affecting the next one. The base class
    // goes last, after this fixture's own cleanup.
    void TearDown() override {
        RenderLog::SetRecording(false);
        RenderLog::Clear();
        EngineTest::TearDown();
    }
    MeshRenderer* MakeRenderer(Material* m) {
        return PrimitiveMesh::CreatePrimitive(PrimitiveType::Cube, "box", nullptr, m)
            ->GetComponent<MeshRenderer>();
    }
};

TEST_F(MaterialTest, CopyTakesEveryValueButChangesStayApart) {
    Material* src = Material::Create("Cafe/LiquidStream", "Stream");
    Texture2D* tex = Texture2D::Create(4, 4);
    src->SetFloat("_LiquidState", 0.5f);
    src->SetColor("_LiquidColor", Color::Red());
    src->SetTexture("_BaseMap", tex);
    src->SetTextureOffset("_BaseMap", {0.25f, 0});
    // Stored although the shader has no such property; the copy must carry it too, so copying
    // cannot simply walk the shader's declared list.
    src->SetFloat("_NotDeclared", 3.f);

    Material* copy = Material::CreateCopy(src);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Stream (Instance)");
    EXPECT_EQ(copy->shader(), src->shader());
    EXPECT_EQ(copy->GetFloat("_LiquidState"), 0.5f);
    EXPECT_EQ(copy->GetColor("_LiquidColor"), Color::Red());
    EXPECT_EQ(copy->GetTexture("_BaseMap"), tex);
    EXPECT_EQ(copy->GetTextureOffset("_BaseMap"), Vector2(0.25f, 0));
    EXPECT_EQ(copy->GetFloat("_NotDeclared"), 3.f);

    // Both values are changed on the copy only. If the two materials shared storage, the source
    // would read 1 and blue below.
    copy->SetFloat("_LiquidState", 1.f);
    copy->SetColor("_LiquidColor", Color::Blue());
    EXPECT_EQ(src->GetFloat("_LiquidState"), 0.5f);
    EXPECT_EQ(src->GetColor("_LiquidColor"), Color::Red());

    // A copy of a destroyed material is refused.
    Object::Destroy(src);
    EXPECT_EQ(Material::CreateCopy(src), nullptr);
    EXPECT_EQ(copy->GetFloat("_LiquidState"), 1.f);
}

TEST_F(MaterialTest, ShaderDefaultsAnswerUntilSetAndIdsAreStable) {
    Material* m = Material::Create("Cafe/LiquidStream", "m");
    EXPECT_FLOAT_EQ(m->GetFloat("_FlowAmount"), 0.001f);
    EXPECT_TRUE(m->HasProperty("_LiquidState"));
    EXPECT_FALSE(m->HasProperty("_Nope"));
    // The id stands for the name across calls, so code may look it up once and keep it; the write
    // by id below is read back by name.
    const int id = Shader::PropertyToID("_FlowAmount");
    EXPECT_EQ(Shader::PropertyToID("_FlowAmount"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_FlowAmount");
    m->SetFloat(id, 0.99f);
    EXPECT_FLOAT_EQ(m->GetFloat("_FlowAmount"), 0.99f);
    // A never-looked-up id of -1 writes nothing.
    m->SetFloat(-1, 5.f);
    EXPECT_EQ(m->GetFloat(-1), 0.f);
    EXPECT_EQ(m->GetTextureScale("_BaseMap"), Vector2(1, 1));
    EXPECT_EQ(m->GetTextureOffset("_BaseMap"), Vector2(0, 0));
}

TEST_F(MaterialTest, MainColourAndTextureFollowTheShaderFamily) {
    Material* lit = Material::Create(Shader::Find("Cafe/ToonLit"), "lit");
    Material* ui = Material::Create(Shader::Find("UI/Default"), "ui");
    // The same call lands in different properties: _BaseColor for the toon shader, _Color for the
    // UI one. Callers can therefore tint a material without knowing its shader, and the texture
    // calls below split the same way.
    lit->SetMainColor(Color::Red());
    ui->SetMainColor(Color::Blue());
    EXPECT_EQ(lit->GetColor("_BaseColor"), Color::Red());
    EXPECT_EQ(ui->GetColor("_Color"), Color::Blue());
    Texture2D* t = Texture2D::Create(2, 2);
    ui->SetMainTexture(t);
    EXPECT_EQ(ui->GetTexture("_MainTex"), t);
    lit->SetMainTextureOffset({-0.5f, 0});
    EXPECT_EQ(lit->GetTextureOffset("_BaseMap"), Vector2(-0.5f, 0));
    EXPECT_FALSE(lit->transparent());
    EXPECT_TRUE(ui->transparent());
}

TEST_F(MaterialTest, RendererInstanceIsMadeOnceAndLeavesTheSharedMaterialAlone) {
    Material* shared = Material::Create(Shader::Default(), "Wood");
    MeshRenderer* a = MakeRenderer(shared);
    MeshRenderer* b = MakeRenderer(shared);

    // The getter has a side effect: it copies the shared material and puts the copy in the
    // renderer's slot. That is why sharedMaterial() returns the instance afterwards, and why a
    // second call must return the same pointer and not another copy.
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetMainColor(Color::Red());
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);

    // A shared change reaches every renderer still using it.
    shared->SetMainColor(Color::Blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::Blue());

    // The instance dies with its renderer; the shared material lives on.
    Object::Destroy(a->gameObject());
    EXPECT_FALSE(IsAlive(own));
    EXPECT_TRUE(IsAlive(shared));
}

TEST_F(MaterialTest, MaterialListsSwapAndRestore) {
    Material* m1 = Material::Create(Shader::Default(), "a");
    Material* m2 = Material::Create(Shader::Default(), "b");
    Material* ghost = Material::Create("Cafe/GhostInstallable", "ghost");
    MeshRenderer* r = MakeRenderer(m1);
    r->SetSharedMaterials({m1, m2});
    // Held by value, so the later swaps do not alter the list that is restored at the end.
    const auto original = r->sharedMaterials();
    r->SetSharedMaterials({ghost, ghost});
    EXPECT_EQ(r->sharedMaterials(), (std::vector<Material*>{ghost, ghost}));
    auto appended = original;
    appended.push_back(ghost);
    r->SetSharedMaterials(appended);
    EXPECT_EQ(r->materialCount(), 3);
    r->SetSharedMaterials(original);
    EXPECT_EQ(r->sharedMaterials(), original);

    // materials() gives instances of every slot, once.
    auto inst = r->materials();
    ASSERT_EQ(inst.size(), 2u);
    EXPECT_NE(inst[0], m1);
    EXPECT_NE(inst[1], m2);
    // Asking again must return the same two instances; a new pair on each call would drop changes
    // made to the first.
    EXPECT_EQ(r->materials(), inst);
}

TEST_F(MaterialTest, RecordingLogsPropertyAndMaterialSets) {
    RenderLog::SetRecording(true);
    Material* m = Material::Create(Shader::Default(), "Tip");
    m->SetFloat("_FillAmount", -0.17f);
    MeshRenderer* r = MakeRenderer(m);
    const auto* e = RenderLog::Last(RenderLog::Kind::PropertySet, m->GetInstanceID(), "_FillAmount");
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->value.x, -0.17f);
    // Material changes are logged under the renderer's id with the material's name as the key,
    // while property changes use the material's id and the property name.
    EXPECT_NE(RenderLog::Last(RenderLog::Kind::MaterialSet, r->GetInstanceID(), "Tip"), nullptr);
    RenderLog::SetRecording(false);
    m->SetFloat("_FillAmount", 0.f);
    // Still 1: the write of 0 came after recording stopped, so only the -0.17 is in the log.
    EXPECT_EQ(RenderLog::Count(RenderLog::Kind::PropertySet, "_FillAmount"), 1u);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST_F(MaterialTest, ClonedRendererKeepsItsOwnInstanceWhenTheOriginalGoes) {
    Material* shared = Material::Create(Shader::Default(), "Paint");
    MeshRenderer* a = MakeRenderer(shared);
    // Calling material() first gives the original an instance of its own, so the clone is made
    // from a renderer that already owns one.
    a->material()->SetMainColor(Color::Red());
    GameObject* clone = Instantiate(a->gameObject(), nullptr);
    auto* b = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(b->sharedMaterial(), nullptr);
    // The clone needs its own copy of the instance. With the pointer merely carried over,
    // destroying the original would take the clone's material with it.
    EXPECT_NE(b->sharedMaterial(), a->sharedMaterial());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::Red());
    Object::Destroy(a->gameObject());
    ASSERT_NE(b->sharedMaterial(), nullptr);
    EXPECT_EQ(b->sharedMaterial()->color(), Color::Red());
}

}  // namespace
}  // namespace eng
