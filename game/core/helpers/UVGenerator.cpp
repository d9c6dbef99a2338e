/*
 * Rebuilds a copy of the source mesh, choosing each texture-coordinate channel from the source's
 * own four. Generate first fills the static lists that GetCoords reads, then writes vertices
 * before the data that depends on them. All generators share those lists, so GetCoords reflects
 * whichever ran last.
 */
#include "game/core/helpers/UVGenerator.h"

#include <array>

namespace cafe {

namespace {
struct Scratch {
    std::array<std::vector<eng::Vector2>, 4> coords;
    std::vector<eng::Vector2> coordsNone;
};
Scratch& Lists() {
    static Scratch s;
    return s;
}
}  // namespace

UVGenerator::~UVGenerator() {
    // Destroys only the generated mesh; the source is left alone.
    if (eng::Mesh* m = mesh.Get()) eng::Object::Destroy(m);
    mesh = nullptr;
}

const std::vector<eng::Vector2>& UVGenerator::GetCoords(Coord coord) {
    Scratch& s = Lists();
    const int i = int(coord);
    if (i >= 0 && i < 4) return s.coords[size_t(i)];
    s.coordsNone.clear();
    return s.coordsNone;
}

eng::Mesh* UVGenerator::Generate() {
    const eng::Mesh* src = source.Get();
    if (!src) return mesh.Get();
    eng::Mesh* out = mesh.Get();
    // The output mesh is created once and refilled later, so a pointer handed out earlier shows
    // the refreshed content.
    if (!out) {
        out = eng::Mesh::Create();
        mesh = out;
    }
    out->Clear();
    out->SetName(src->name() + " (Copied Coords)");
    out->SetBindposes(src->bindposes());
    out->SetIndexFormat(src->indexFormat());

    Scratch& s = Lists();
    for (int c = 0; c < 4; ++c)
        s.coords[size_t(c)] = src->uv(c);
    out->SetVertices(src->vertices());
    out->SetSubMeshCount(src->subMeshCount());
    for (int sm = 0; sm < src->subMeshCount(); ++sm)
        out->SetTriangles(src->GetTriangles(sm), sm);
    out->SetBoneWeights(src->boneWeights());
    out->SetColors(src->colors());
    out->SetNormals(src->normals());
    out->SetTangents(src->tangents());
    // With the default settings, channel 0 receives the source's channel 1 and the other three
    // stay empty.
    const Coord settings[4] = {first, second, third, fourth};
    for (int k = 0; k < 4; ++k) {
        // A channel of another length than the vertex list cannot be set; it stays empty.
        const auto& coords = GetCoords(settings[k]);
        out->SetUVs(k, coords.size() == src->vertices().size() ? coords : std::vector<eng::Vector2>{});
    }
    for (const auto& shape : src->blendShapes())
        for (const auto& frame : shape.frames)
            out->AddBlendShapeFrame(shape.name, frame.weight, frame.deltaVertices, frame.deltaNormals,
                                    frame.deltaTangents);
    out->SetBounds(src->bounds());
    return out;
}

}  // namespace cafe
