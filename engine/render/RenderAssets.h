#pragma once
// Owner of run-time render assets (textures, materials, meshes, sprites): they are engine objects
// reached through weak handles; `Object::Destroy` kills one at once and the store frees its memory
// at the next sweep (the end of a frame, or the next creation).
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class RenderAssets {
public:
    template <class T>
    static T* Adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AdoptObject(std::move(asset));
        return raw;
    }
    static void Sweep();
    static size_t Count();

private:
    static void AdoptObject(std::unique_ptr<Object> asset);
};

}  // namespace eng
