// Feeds arbitrary JSON to the sprite-manifest reader (Sprites/*.manifest.json under the assets
// root), then asks for the sprites the shipped manifest names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/Assets.h"
#include "engine/io/FileUtil.h"
#include "engine/ui/Sprite.h"

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        auto p = std::filesystem::temp_directory_path() / ("cafe-fuzz-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "Sprites" / "UI");
        eng::FileUtil::WriteAllTextAtomic(p / "Sprites" / "UI" / "Toast.png", "png");
        return p;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!eng::FileUtil::WriteAllBytesAtomic(Root() / "Sprites" / "fuzz.manifest.json", std::span(data, size))) return 0;
    eng::Assets::SetRoot(Root());
    eng::Sprite::ResetLoadCache();
    for (const char* path : {"Sprites/UI/Toast", "Sprites/UI/Panel", ""})
        eng::Sprite::Load(path);
    eng::Sprite::ResetLoadCache();
    return 0;
}
