#pragma once
// Draws a frame with OpenGL 3.3 core: for each camera (lowest depth first) the sun's shadow map,
// the sky, opaque renderers, transparent ones back to front, and outline highlights; then
// world-space UI and the screen UI on top. The quality level picks shadows, multisampling and the
// world's resolution scale. Meshes, textures and font atlases are uploaded on first use and again when
// their version changes; GPU copies of dead assets are freed as the frame notices them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/UIBatcher.h"
#include "engine/render/windowed/GlProgram.h"
#include "engine/ui/DrawList.h"

namespace eng {

class Camera;
class Font;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Texture2D;
struct RenderItem;

class GlRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int renderers = 0;
        int culled = 0;
        int uiVertices = 0;
        int64_t meshIndices = 0;  // indices of the world's mesh draws, shadow pass included
    };

    // Needs a current GL 3.3 context; null (with the reason) when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer();

    // Where the UI's draw list comes from each frame (the UI toolkit's canvases).
    void SetUiSource(std::function<void(DrawList&)> source) { _uiSource = std::move(source); }
    // Renders into the current framebuffer of `width` x `height` pixels.
    void Render(int width, int height);
    // The framebuffer as RGBA8, top row first.
    bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const;
    const Stats& stats() const { return _stats; }
    // What the last frame drew: the main camera's world renderers (valid until the scene
    // changes) and the UI's draw list.
    const std::vector<const Renderer*>& drawnRenderers() const { return _drawn; }
    const DrawList& drawList() const { return _drawList; }

private:
    GlRenderer() = default;
    struct GpuMesh;
    struct GpuTexture {
        unsigned id = 0;
        uint32_t version = 0;
    };
    // A world shading program with the locations its draws set.
    struct WorldProgram {
        GlProgram gl;
        int model = -1, normalMat = -1, uvST = -1, lightmapST = -1, outline = -1, color = -1, params = -1,
            localYRange = -1, lightmapOn = -1, lightCount = -1, lightPos = -1, lightColor = -1,
            lightSpot = -1;
        bool lit = false;  // takes the sun, the local lights and light maps
        bool Build(int mode, std::string& error);
    };
    struct View {
        Matrix4 view{1}, proj{1}, viewProj{1};
        Vector3 position{0}, right{1, 0, 0}, up{0, 1, 0};
        int width = 1, height = 1;
    };

    bool Init(std::string& error);
    void RenderCamera(const Camera& cam);
    void DrawSky(const View& v);
    void DrawItem(const View& v, const RenderItem& it);
    void DrawMeshItem(const View& v, const RenderItem& it, bool outline, Color outlineColor, float width);
    void DrawOutlines(const View& v);
    void DrawDebugShapes(const View& v);
    void DrawDynamic(const View& v, Renderer* r, Material* m);
    void BuildUI();
    // One pass of the frame's UI: the world-space canvases or the screen ones.
    void DrawUI(const View* world, int width, int height, bool worldSpace);
    void FlushDynamic(const Matrix4& matrix, unsigned texture, int texMode, bool blend, bool depthTest,
                      bool fog);
    bool EnsureTarget(int width, int height, int samples);
    void ReleaseTarget();
    bool EnsureShadowMap();
    // Draws the sun's depth for `cam`; false when there is no sun or no shadow map.
    bool RenderShadowMap(const Camera& cam, const View& v);
    void SetFrameUniforms(const View& v, bool shadows);
    void BindLighting(WorldProgram& p, const Renderer* r, Vector3 viewer);

    GpuMesh* Upload(const Mesh* mesh);
    unsigned TextureId(const Texture2D* t);
    unsigned TextureFor(const TextureRef& ref);
    unsigned FontTexture(const Font* f);
    // Picks and binds the material's program, sets its material uniforms and returns it.
    WorldProgram& BindMaterial(const Material* m);
    void Use(const GlProgram& p);
    // The program of a shader model.
    WorldProgram& ProgramFor(const Material* m);
    void CollectGarbage();

    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0, samples = 0;
    };

    WorldProgram _lit, _unlit, _stream, _fill;
    GlProgram _dynamic, _sky, _depth;
    unsigned _program = 0;  // the one in use
    Target _target;
    unsigned _fbo = 0;  // where the world draws this frame
    unsigned _shadowFbo = 0, _shadowTex = 0;
    int _shadowSize = 0;
    Matrix4 _shadowMat{1};
    RenderQuality _quality;
    float _scale = 1.f;
    int _maxSamples = -1;
    std::vector<Light*> _localLights;  // this frame's point and spot lights
    std::vector<Light*> _itemLights;   // those lighting the renderer being drawn
    unsigned _dynVao = 0, _dynVbo = 0, _skyVao = 0, _uiVao = 0, _uiVbo = 0;
    bool _uiUploaded = false;  // this frame's UI vertices are in _uiVbo
    unsigned _white = 0, _dot = 0;
    std::unordered_map<uint64_t, std::unique_ptr<GpuMesh>> _meshes;
    std::unordered_map<uint64_t, GpuTexture> _textures;
    std::unordered_map<const Font*, GpuTexture> _fonts;
    std::vector<UIVertex> _dyn;
    std::vector<RenderItem> _items;            // this camera's draw order
    std::vector<Renderer*> _renderers;         // the frame's renderers
    std::vector<const Renderer*> _drawn;       // the main camera's, last frame
    std::vector<RenderItem> _outlineParts;
    std::vector<MeshRenderer*> _outlineRenderers;
    UIBatcher _ui;
#ifdef CAFE_TEST_BUILD
    std::unique_ptr<class GlImGuiOverlay> _debugUi;
#endif
    DrawList _drawList;
    std::function<void(DrawList&)> _uiSource;
    Stats _stats;
    int64_t _frame = 0;
};

}  // namespace eng
