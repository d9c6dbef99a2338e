/*
 * Creates sprites, owns them in a process-wide store and answers questions about their texture
 * area and alpha. Load looks a path up in a cache, then in size data read once from the JSON
 * manifests, and hands the result to Create, as FromPath also does. Create is where sprites enter
 * the store and where destroyed ones are freed. Callers get raw pointers and own nothing; the load
 * cache holds only Refs beside the store.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace eng {

namespace {
// Never destroyed: sprites may outlive the object table at process exit.
std::vector<std::unique_ptr<Sprite>>& Store() {
    static auto* store = new std::vector<std::unique_ptr<Sprite>>();
    return *store;
}
struct ManifestEntry {
    int width = 0, height = 0;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0};
};

// State shared by the Load calls. The manifests are read on the first lookup the cache cannot
// answer and kept until ResetLoadCache.
struct LoadCache {
    bool manifestsRead = false;
    std::map<std::string, ManifestEntry> manifest;
    std::map<std::string, Ref<Sprite>> loaded;
    std::set<std::string> misses;
};

LoadCache& Cache() {
    static LoadCache cache;
    return cache;
}

// Far past any texture a device loads.
constexpr int64_t kMaxManifestSize = 16384;

void ReadManifests(LoadCache& cache) {
    // Set before reading, so missing or malformed manifests are not read again on each Load.
    cache.manifestsRead = true;
    const std::string suffix = ".manifest.json";
    for (const std::string& name : Assets::List("Sprites", ".json")) {
        // The length test comes first because the subtraction is unsigned and would wrap on a name
        // shorter than the suffix.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        auto text = Assets::ReadText("Sprites/" + name);
        if (!text) continue;
        // With exceptions turned off, bad JSON yields a discarded value, which is not an object
        // and is skipped below.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_object()) continue;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const auto& v = it.value();
            if (!v.is_object()) continue;
            ManifestEntry e;
            // A size of another type (text, a fraction, a list) is no size: value() would throw.
            auto size = [&v](const char* key) {
                auto it = v.find(key);
                return it != v.end() && it->is_number_integer() ? it->get<int64_t>() : int64_t(0);
            };
            // Sizes are compared as 64-bit values before narrowing to int, so a huge number
            // becomes 0 instead of wrapping into a plausible size.
            const int64_t width = size("width"), height = size("height");
            e.width = width > 0 && width <= kMaxManifestSize ? int(width) : 0;
            e.height = height > 0 && height <= kMaxManifestSize ? int(height) : 0;
            if (auto p = v.find("pivot"); p != v.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
                                          (*p)[1].is_number())
                e.pivot = Vector2{(*p)[0].get<float>(), (*p)[1].get<float>()};
            if (auto b = v.find("border"); b != v.end() && b->is_array() && b->size() == 4) {
                float f[4] = {0, 0, 0, 0};
                for (size_t i = 0; i < 4; ++i)
                    if ((*b)[i].is_number()) f[i] = (*b)[i].get<float>();
                e.border = Vector4{f[0], f[1], f[2], f[3]};
            }
            // Entries lacking a usable width or height are left out, so Load reports them as
            // misses. A key repeated in a later manifest replaces the earlier entry.
            if (e.width > 0 && e.height > 0) cache.manifest[it.key()] = e;
        }
    }
}

}  // namespace

Sprite* Sprite::Load(const std::string& path) {
    LoadCache& cache = Cache();
    if (auto it = cache.loaded.find(path); it != cache.loaded.end()) {
        if (Sprite* s = it->second.Get()) return s;
        // The cached sprite has been destroyed, so its entry is dropped and a new sprite is built
        // below.
        cache.loaded.erase(it);
    }
    if (!cache.manifestsRead) ReadManifests(cache);
    auto entry = cache.manifest.find(path);
    if (path.empty() || entry == cache.manifest.end() || !Assets::Exists(path + ".png")) {
        // Misses are only recorded, never consulted: a later Load of the same path checks again.
        // An empty path returns null unrecorded.
        if (!path.empty()) cache.misses.insert(path);
        return nullptr;
    }
    TextureRef t;
    t.path = path;
    t.width = entry->second.width;
    t.height = entry->second.height;
    Sprite* s = Create(std::move(t), {}, entry->second.pivot, entry->second.border);
    cache.loaded[path] = Ref<Sprite>(s);
    return s;
}

std::vector<std::string> Sprite::LoadMisses() {
    const auto& m = Cache().misses;
    return {m.begin(), m.end()};
}

void Sprite::ResetLoadCache() {
    // Sprites already handed out stay alive in the store, so loading the same path afterwards
    // creates a second sprite.
    Cache() = LoadCache{};
}

Sprite* Sprite::Create(TextureRef texture, Rect rect, Vector2 pivot, Vector4 border, float pixelsPerUnit) {
    auto& store = Store();
    // Frees sprites destroyed since the last creation. Raw pointers to them dangle from here on.
    std::erase_if(store, [](const std::unique_ptr<Sprite>& s) { return s->IsDestroyed(); });
    auto s = std::make_unique<Sprite>();
    if (rect.width <= 0 || rect.height <= 0) rect = Rect{0, 0, float(texture.width), float(texture.height)};
    s->_texture = std::move(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    s->_border = border;
    s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    // Read from the member because `texture` has been moved from.
    s->_name = s->_texture.path;
    store.push_back(std::move(s));
    return store.back().get();
}

Sprite* Sprite::FromPath(std::string path, int width, int height, Vector4 border) {
    TextureRef t;
    t.path = std::move(path);
    t.width = std::max(0, width);
    t.height = std::max(0, height);
    return Create(std::move(t), {}, {0.5f, 0.5f}, border);
}

// For a 256x128 texture, the rect {64, 32, 128, 64} becomes {0.25, 0.25, 0.5, 0.5}.
Rect Sprite::uv() const {
    if (_texture.width <= 0 || _texture.height <= 0) return Rect{0, 0, 1, 1};
    const float w = float(_texture.width), h = float(_texture.height);
    return Rect{_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

Vector4 Sprite::uvBorder() const {
    if (_texture.width <= 0 || _texture.height <= 0) return Vector4{0};
    const float w = float(_texture.width), h = float(_texture.height);
    return Vector4{_border.x / w, _border.y / h, _border.z / w, _border.w / h};
}

void Sprite::SetAlpha(std::vector<uint8_t> alpha, int width, int height) {
    // A buffer that does not hold exactly one byte per pixel drops any earlier copy, after which
    // GetPixelAlpha answers 1 everywhere.
    if (width <= 0 || height <= 0 || alpha.size() != size_t(width) * size_t(height)) {
        _alpha.reset();
        return;
    }
    _alpha = std::make_shared<const std::vector<uint8_t>>(std::move(alpha));
    _alphaWidth = width;
    _alphaHeight = height;
}

float Sprite::GetPixelAlpha(int x, int y) const {
    if (!HasAlpha()) return 1.f;
    if (x < 0 || y < 0 || x >= _alphaWidth || y >= _alphaHeight) return 0.f;
    // Rows are stored one after another: in a 4-pixel-wide copy, (2, 1) is index 1 * 4 + 2 = 6.
    return (*_alpha)[size_t(y) * _alphaWidth + x] / 255.f;
}

}  // namespace eng
