// Draws the UI art, the icons and the start-up logos into assets/Sprites with their manifest.
// Usage: make_ui_sprites [ASSETS_DIR]          writes the images and Sprites/ui.manifest.json
//        make_ui_sprites --check [ASSETS_DIR]  fails when a committed image or the manifest
//                                              differs from what the painter draws now
//        make_ui_sprites --sheet FILE.png          one contact sheet of every image, for review
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/ui_sprites/SpriteImageFile.h"
#include "tools/ui_sprites/UiSpriteCatalog.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool check = false;
    std::string sheet;
    fs::path root = "assets";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check") check = true;
        else if (a == "--sheet" && i + 1 < argc) sheet = argv[++i];
        else root = a;
    }
    const auto entries = uiart::Catalog();
    if (!sheet.empty()) return uiart::WriteContactSheet(sheet, entries) ? 0 : 1;
    const std::string manifest = uiart::ManifestText(entries);
    const fs::path manifestPath = root / "Sprites" / "ui.manifest.json";
    int failures = 0;
    for (const auto& e : entries) {
        uiart::SpriteCanvas canvas(e.width, e.height);
        e.draw(canvas);
        const auto pixels = canvas.Pixels();
        const fs::path file = root / (e.path + ".png");
        if (check) {
            if (!uiart::SamePixels(file, e.width, e.height, pixels)) {
                std::cerr << "differs: " << file.string() << "\n";
                ++failures;
            }
        } else if (!uiart::WritePng(file, e.width, e.height, pixels)) {
            std::cerr << "cannot write " << file.string() << "\n";
            ++failures;
        }
    }
    if (check) {
        std::ifstream in(manifestPath, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (ss.str() != manifest) {
            std::cerr << "differs: " << manifestPath.string() << "\n";
            ++failures;
        }
    } else {
        std::ofstream out(manifestPath, std::ios::binary);
        out << manifest;
        if (!out) ++failures;
    }
    std::cout << (check ? "checked " : "wrote ") << entries.size() << " images, " << failures << " problems\n";
    return failures == 0 ? 0 : 1;
}
