// The road piece: an 8 m by 4 m grey floor under `_scalingRoot` whose "_BaseMap" is a dashed
// centre line repeating with the piece's length, and the lane a runner follows along it.
#include "content/template/TemplateContent.h"
#include "content/template/map/TemplateMapKit.h"
#include "engine/camera/BezierPathComponent.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/template/map/VQPfRoadBase.h"
#include "game/template/map/VQPfRoadPathElement.h"

template <>
struct eng::Designer<struct RoadPieceTemplateTag> {
    static void Road(cafe::VQPfRoadBase& r, eng::Transform* scaling, eng::MeshRenderer* floor) {
        r._scalingRoot = scaling;
        r._meshFloorTexture = floor;
    }
    static void RoadPath(cafe::VQPfRoadPathElement& e, eng::BezierPathComponent* path) { e._roadPath = path; }
};

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using template_map::Paint;
using template_map::Part;

// One repeat of the road's markings: asphalt with a white dash down the middle over half its
// length. The piece's texture scale repeats it five times per 8 m.
eng::Texture2D* DashedCentreLine() {
    constexpr int kW = 32, kH = 64;
    eng::Texture2D* t = eng::Texture2D::Create(kW, kH);
    t->SetWrapMode(eng::TextureWrapMode::Repeat);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool dash = x >= 14 && x < 18 && y >= kH / 4 && y < kH * 3 / 4;
            // A faint grain so the floor does not read as flat paint.
            const float grain = float((x * 7 + y * 13) % 5) * 0.006f;
            t->SetPixel(x, y, dash ? eng::Color{0.95f, 0.95f, 0.92f, 1} : eng::Color{0.36f + grain, 0.37f + grain, 0.39f + grain, 1});
        }
    }
    t->Apply();
    return t;
}

eng::GameObject* BuildRoadPiece(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("VQPfRoadBase", parent);
    eng::Transform* scaling = eng::GameObject::Create("_scalingRoot", root->transform())->transform();
    eng::Material* asphalt = Paint("RoadFloor", {1, 1, 1, 1});
    asphalt->SetTexture(VQPfRoadBase::kBaseMap, DashedCentreLine());
    // 4 m wide, 8 m long, starting at the piece's origin.
    eng::GameObject* floor = Part(P::Cube, "Floor", scaling, asphalt, {0, -0.1f, 4}, {4, 0.2f, 8});
    auto* road = root->AddComponent<VQPfRoadBase>();
    eng::Designer<RoadPieceTemplateTag>::Road(*road, scaling, floor->GetComponent<eng::MeshRenderer>());
    // The lane a runner follows down the middle of the piece.
    auto* lane = eng::GameObject::Create("Path", root->transform())->AddComponent<eng::BezierPathComponent>();
    lane->SetAnchors({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}});
    auto* element = root->AddComponent<VQPfRoadPathElement>();
    eng::Designer<RoadPieceTemplateTag>::RoadPath(*element, lane);
    return root;
}

}  // namespace

void RegisterRoadPieceTemplate() {
    eng::Templates::Register(std::string(kTemplateRoadPiece), BuildRoadPiece);
}

}  // namespace cafe::content
