// Bakes the cafe's floor light maps, one pair a section plan, into assets/Lightmaps (or the
// folder given): `bake_lightmaps [FOLDER]`. The same build gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/core/CoreContent.h"
#include "content/world/city/CafeLightmapBake.h"
#include "content/world/city/CityLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ImageCodec.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path(CAFE_SOURCE_ASSETS);
    // The engine is reset and the content registered before the city is instantiated from its
    // template path.
    eng::Engine::Reset();
    cafe::content::RegisterCoreContent();
    eng::GameObject* root =
        eng::Templates::Instantiate(cafe::ObjectPoolItemTypes::PathOf(cafe::VQObjectPoolItemType::VQPfCity1));
    // Covers a missing template, a root without the city component and a city without a cafe in
    // one test.
    auto* city = root ? root->GetComponent<cafe::VQPfCity>() : nullptr;
    if (!city || !city->Cafe()) {
        std::fprintf(stderr, "bake_lightmaps: the city template did not build\n");
        return 1;
    }
    // Creates missing parent folders too, and an existing folder is no error.
    fs::create_directories(out / "Lightmaps");
    for (int section = 0; section < int(cafe::content::city::kSectionWestX.size()); ++section) {
        city->Cafe()->SetSection(section);
        // One step of a sixtieth of a second runs after each change of section, before that
        // section is baked.
        eng::Engine::Instance().Step(1.0 / 60.0);
        const auto map = cafe::content::city::BakeFloorLightmap(section);
        // Each section is baked once and written twice: the colour map first, then the direction
        // map, both of the same size.
        for (bool direction : {false, true}) {
            const auto png = eng::ImageCodec::EncodePng(map.width, map.height, direction ? map.direction : map.color);
            const fs::path file = out / (cafe::content::city::FloorLightmapPath(section, direction) + ".png");
            // The stream is a temporary, so the file is closed at the end of this statement,
            // before the line that reports it.
            std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                        std::streamsize(png.size()));
            std::printf("bake_lightmaps: wrote %s (%dx%d)\n", file.string().c_str(), map.width, map.height);
        }
    }
    eng::Engine::Shutdown();
    return 0;
}
