/*
 * Draws a frame of the scene and its UI with OpenGL. Render picks the window or an off-screen
 * target, runs RenderCamera for each camera (shadow map, clear, shared uniforms, opaque items,
 * sky, transparent items, outlines), then draws the UI, built once, in a world pass and a screen
 * pass. Meshes, textures and font atlases are uploaded on first use and again when their version
 * changes. Quads built on the fly gather in _dyn and leave through FlushDynamic. The members _fbo,
 * _scale and _program carry the current target, its scale and the bound program from method to
 * method.
 */
#include "engine/render/windowed/GlRenderer.h"
#include "engine/render/windowed/GlImGuiOverlay.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/DebugDraw.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowFocus.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureResolver.h"
#include "engine/render/ToneMapping.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace eng {
namespace {

// With uOutline.w set, the vertex is pushed along its normal as seen on screen by a width in
// pixels. The factor 2 / viewport turns pixels into clip units, and clip.w cancels the later
// perspective divide, so the width does not shrink with distance: 4 pixels on a viewport 800 wide
// is 4 * 2 / 800 = 0.01. A normal pointing straight at the viewer has no screen direction and is
// left alone.
constexpr const char* kWorldVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv1;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvST;
uniform vec4 uLightmapST;
uniform vec4 uOutline;  // width in pixels, viewport size, on
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv1;
out vec3 vWorld;
out vec4 vColor;
out float vLocalY;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMat * aNormal);
    vUv = aUv * uUvST.xy + uUvST.zw;
    vUv1 = aUv1 * uLightmapST.xy + uLightmapST.zw;
    vColor = aColor;
    vLocalY = aPos.y;
    vec4 clip = uViewProj * world;
    if (uOutline.w > 0.5) {
        vec2 n = (uViewProj * vec4(vNormal, 0.0)).xy;
        if (dot(n, n) > 1e-12) clip.xy += normalize(n) * uOutline.x * 2.0 / uOutline.yz * clip.w;
    }
    gl_Position = clip;
}
)";

// Each shading mode is a program of its own: only the modes that cut pixels away carry a
// discard, so the others keep the early depth test (a software rasteriser then skips hidden
// pixels instead of shading them).
constexpr const char* kWorldFs = R"(
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv1;
in vec3 vWorld;
in vec4 vColor;
in float vLocalY;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uParams;      // liquid state, flow amount, fill fraction
uniform vec2 uLocalYRange;
uniform sampler2DShadow uShadow;
uniform mat4 uShadowMat;
uniform int uShadowOn;
uniform sampler2D uLightmap;
uniform int uLightmapOn;
uniform int uLightCount;
uniform vec4 uLightPos[4];    // position, range
uniform vec4 uLightColor[4];  // colour times intensity, 1 for a spot
uniform vec4 uLightSpot[4];   // spot forward, cosine of the half angle
uniform vec3 uCamPos;
uniform vec2 uFog;            // density, on
uniform vec3 uFogColor;
uniform float uExposure;
out vec4 frag;
float SunShadow(vec3 n) {
    if (uShadowOn == 0) return 1.0;
    vec4 p = uShadowMat * vec4(vWorld, 1.0);
    vec3 s = p.xyz / p.w * 0.5 + 0.5;
    if (s.x < 0.0 || s.y < 0.0 || s.x > 1.0 || s.y > 1.0 || s.z > 1.0) return 1.0;
    float slope = 1.0 - max(dot(n, -uSunDir), 0.0);
    return texture(uShadow, vec3(s.xy, s.z - 0.0008 - 0.002 * slope));
}
vec3 LocalLights(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 d = uLightPos[i].xyz - vWorld;
        float dist = length(d);
        vec3 l = d / max(dist, 1e-4);
        float t = dist / max(uLightPos[i].w, 1e-4);
        float att = clamp(1.0 - t * t, 0.0, 1.0);
        att *= att;
        if (uLightColor[i].w > 0.5) {
            float outer = uLightSpot[i].w;
            att *= smoothstep(outer, mix(outer, 1.0, 0.25), dot(-l, uLightSpot[i].xyz));
        }
        sum += uLightColor[i].rgb * max(dot(n, l), 0.0) * att;
    }
    return sum;
}
vec3 Toon(vec3 albedo) {
    vec3 n = normalize(vNormal);
    float ndl = max(dot(n, -uSunDir), 0.0);
    float toon = smoothstep(0.0, 0.08, ndl) * 0.55 + ndl * 0.45;
    // A light-mapped surface takes its ambient from the map; the map's alpha is the share of the
    // lamps' light that reaches it (their shadows, baked).
    vec4 baked = uLightmapOn != 0 ? texture(uLightmap, vUv1) : vec4(uAmbient, 1.0);
    return albedo * (baked.rgb + uSunColor * toon * SunShadow(n) + LocalLights(n) * baked.a);
}
vec4 Fog(vec4 c) {
    if (uFog.y < 0.5) return c;
    float d = length(vWorld - uCamPos) * uFog.x;
    return vec4(mix(uFogColor, c.rgb, exp(-d * d)), c.a);
}
)";

// Lit colour goes through the tone curve; unlit colours are shown as authored.
constexpr const char* kWorldFsMain = R"(
void main() {
    vec4 albedo = uColor * vColor * texture(uTex, vUv);
#if MODE == 0
    frag = vec4(ToneMap(Toon(albedo.rgb), uExposure), albedo.a);
#elif MODE == 2
    // Stream: the head grows down while filling, the tail follows while draining.
    float t = 1.0 - vUv.y;
    if (t > min(1.0, uParams.x * 2.0) || t < max(0.0, (uParams.x - 0.5) * 2.0) || uParams.y <= 0.002) discard;
    frag = vec4(albedo.rgb, albedo.a * clamp(uParams.y * 1.5, 0.0, 1.0));
#elif MODE == 3
    float h = (vLocalY - uLocalYRange.x) / max(uLocalYRange.y - uLocalYRange.x, 1e-5);
    if (h > uParams.z) discard;
    frag = vec4(ToneMap(Toon(albedo.rgb), uExposure), albedo.a);
#else
    frag = albedo;
#endif
    frag = Fog(frag);
}
)";

// Serves both the quads built in world space and the UI; uMatrix decides which. The raw position
// goes on as vPos for the fog distance, which is right only when the vertices are already in world
// space.
constexpr const char* kDynVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec3 vPos;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPos = aPos;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// The discard comes after the tint, so a quad faded out by its vertex colour drops its pixels as
// well and leaves no depth behind. Fog keeps exp(-d * d) of the colour: where density times
// distance is 1, about 37% is left.
constexpr const char* kDynFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vPos;
uniform sampler2D uTex;
uniform int uTexMode;  // 0 colour, 1 font coverage in red, 2 grey scale
uniform vec3 uCamPos;
uniform vec2 uFog;     // density, on (world items only)
uniform vec3 uFogColor;
out vec4 frag;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uTexMode == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    else if (uTexMode == 2) { float g = dot(t.rgb, vec3(0.299, 0.587, 0.114)); t = vec4(g, g, g, t.a); }
    frag = t * vColor;
    if (frag.a < 0.002) discard;
    if (uFog.y > 0.5) {
        float d = length(vPos - uCamPos) * uFog.x;
        frag.rgb = mix(uFogColor, frag.rgb, exp(-d * d));
    }
}
)";

// Reads slot 0 alone, the position slot of the vertex arrays made by Upload, so the shadow pass
// draws from the same buffers as the visible pass.
constexpr const char* kDepthVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

// Nothing to write: the shadow framebuffer has no colour attachment and the depth comes from the
// rasteriser.
constexpr const char* kDepthFs = R"(#version 330 core
void main() {}
)";

// Makes one triangle from the vertex number alone, without a vertex buffer: 0, 1 and 2 give
// (-1,-1), (3,-1) and (-1,3), which covers the whole viewport. With z equal to w the depth is 1,
// the far plane.
constexpr const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel on the far plane and takes the direction to it from the camera. The horizon
// is the mean of sky and ground, brightened by 1.15; the powers below 1 make the colour leave the
// horizon quickly and settle slowly towards the zenith and the nadir.
constexpr const char* kSkyFs = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uExposure;
out vec4 frag;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    vec3 horizon = mix(uGround, uSky, 0.5) * 1.15;
    vec3 c = dir.y > 0.0 ? mix(horizon, uSky, pow(dir.y, 0.6)) : mix(horizon, uGround, pow(-dir.y, 0.4));
    frag = vec4(c * uExposure, 1.0);
}
)";

// The values are pasted into the shader as MODE, so they must agree with the #if tests in
// kWorldFsMain; kUnlit has no test of its own and takes the #else branch.
enum Mode { kLit = 0, kUnlit = 1, kStream = 2, kFill = 3 };

// Packs slot into the high half and gen into the low half, so slot 3 with gen 2 becomes
// 0x0000000300000002. An object with the same slot but another gen gets an entry of its own.
// CollectGarbage unpacks this layout again, so the two must change together.
uint64_t Key(HandleId h) {
    return (uint64_t(h.slot) << 32) | h.gen;
}

// Nine floats, 36 bytes: position at byte 0, texture coordinate at 12, colour at 20. Init takes
// its stride from here, while the data uploaded is UIVertex, so the two must keep the same fields
// in the same order.
struct DynVertex {
    float x, y, z, u, v, r, g, b, a;
};

void Push(std::vector<UIVertex>& out, Vector3 p, Vector2 uv, Color c) {
    out.push_back({p, uv, c});
}
// The corners go round the quad in order; the triangles are a-b-c and a-c-d. Six whole vertices
// are written, as the dynamic path draws without an index buffer.
void PushQuad(std::vector<UIVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uva,
              Vector2 uvb, Vector2 uvc, Vector2 uvd, Color ca, Color cb, Color cc, Color cd) {
    Push(out, a, uva, ca);
    Push(out, b, uvb, cb);
    Push(out, c, uvc, cc);
    Push(out, a, uva, ca);
    Push(out, c, uvc, cc);
    Push(out, d, uvd, cd);
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Owns its three GL objects and frees them on destruction, so it must die while the context is
// current and must not be copied; the cache holds it by unique_ptr.
struct GlRenderer::GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    uint32_t version = 0;
    std::vector<std::pair<size_t, size_t>> ranges;  // first index, count per sub-mesh
    // Lowest and highest y of the mesh in its own space. The fill shader cuts the mesh at a
    // fraction of this span.
    Vector2 yRange{0, 1};
    ~GpuMesh() {
        if (ebo) glDeleteBuffers(1, &ebo);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (vao) glDeleteVertexArrays(1, &vao);
    }
};

// Null with the reason in error when a shader fails to build. The half-built renderer is then
// destroyed on return, so the destructor also has to cope with objects Init never reached.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    if (!r->Init(error)) return nullptr;
    return r;
}

// The GL context must still be current here, and must stay so while the members are destroyed
// afterwards, since each GlProgram deletes its own program.
GlRenderer::~GlRenderer() {
    _meshes.clear();
    for (auto& [k, t] : _textures)
        glDeleteTextures(1, &t.id);
    for (auto& [k, t] : _fonts)
        glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_dot);
    glDeleteBuffers(1, &_dynVbo);
    glDeleteVertexArrays(1, &_dynVao);
    glDeleteBuffers(1, &_uiVbo);
    glDeleteVertexArrays(1, &_uiVao);
    glDeleteVertexArrays(1, &_skyVao);
    ReleaseTarget();
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTex) glDeleteTextures(1, &_shadowTex);
}

// Resetting the record to zero makes the reuse test in EnsureTarget fail, so the next request
// builds a new target. Calling it again with nothing allocated does nothing.
void GlRenderer::ReleaseTarget() {
    if (_target.fbo) glDeleteFramebuffers(1, &_target.fbo);
    if (_target.color) glDeleteRenderbuffers(1, &_target.color);
    if (_target.depth) glDeleteRenderbuffers(1, &_target.depth);
    _target = {};
}

// Keeps the target while size and sample count stay the same, and rebuilds it otherwise. A rebuild
// ends with the window's framebuffer bound, so the caller has to bind the target itself. Zero
// samples gives ordinary single-sampled storage.
bool GlRenderer::EnsureTarget(int width, int height, int samples) {
    if (_target.fbo && _target.width == width && _target.height == height && _target.samples == samples)
        return true;
    ReleaseTarget();
    glGenFramebuffers(1, &_target.fbo);
    glGenRenderbuffers(1, &_target.color);
    glGenRenderbuffers(1, &_target.depth);
    glBindFramebuffer(GL_FRAMEBUFFER, _target.fbo);
    glBindRenderbuffer(GL_RENDERBUFFER, _target.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _target.color);
    glBindRenderbuffer(GL_RENDERBUFFER, _target.depth);
    // The stencil bits are needed by DrawOutlines, which masks the silhouette with them.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _target.depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!ok) {
        ReleaseTarget();
        return false;
    }
    // Recorded only once the framebuffer is complete; on failure the record stays empty and Render
    // draws straight into the window.
    _target.width = width;
    _target.height = height;
    _target.samples = samples;
    return true;
}

// Makes the depth texture and its framebuffer, and makes them again when the quality setting asks
// for another size. After a failure both names are zero, so the following call tries afresh.
bool GlRenderer::EnsureShadowMap() {
    const int size = std::max(1, _quality.shadowMapSize);
    if (_shadowFbo && _shadowSize == size) return true;
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTex) glDeleteTextures(1, &_shadowTex);
    _shadowFbo = _shadowTex = 0;
    _shadowSize = size;
    glGenTextures(1, &_shadowTex);
    glBindTexture(GL_TEXTURE_2D, _shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads this through a sampler2DShadow, which needs the compare mode: a lookup then
    // returns how much of the reference depth passes, not the depth itself. Linear filtering on
    // top lets the result lie between 0 and 1 and softens the shadow's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTex, 0);
    // There is no colour attachment, so both buffers are switched off; otherwise the framebuffer
    // would count as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The caller is in the middle of a camera, so the world's target is bound again and not the
    // window.
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    if (!ok) {
        glDeleteFramebuffers(1, &_shadowFbo);
        glDeleteTextures(1, &_shadowTex);
        _shadowFbo = _shadowTex = 0;
    }
    return ok;
}

// Renders the scene's depth as seen from the sun into the shadow map and keeps the matrix in
// _shadowMat for SetFrameUniforms. False without a sun, with a sun of no intensity or without a
// map; surfaces then count as fully sunlit. Viewport, scissor, culling and blending are left
// changed, so RenderCamera sets its own viewport and scissor after this.
bool GlRenderer::RenderShadowMap(const Camera& cam, const View& v) {
    Light* sun = Light::Sun();
    if (!sun || sun->intensity() <= 0.f || !EnsureShadowMap()) return false;
    _shadowMat = ShadowViewProjection(cam.transform()->position(), cam.transform()->forward(),
                                      sun->transform()->forward(), RenderQuality::kShadowDistance, _shadowSize);
    // Only casters whose shadow can fall on something in view.
    const ShadowFocus focus = ShadowFocus::Of(_shadowMat, v.viewProj, v.position, cam.transform()->forward(),
                                              RenderQuality::kShadowDistance);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glDisable(GL_SCISSOR_TEST);
    // Clearing depth obeys the depth mask, so writing must be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // planes and quads are one-sided but still cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more so on steep slopes, to keep surfaces from
    // shadowing themselves. The world shader takes off a further 0.0008 to 0.0028 at lookup,
    // growing as the surface turns from the sun. Too little of either gives stripes; too much
    // detaches shadows from their casters.
    glPolygonOffset(2.f, 4.f);
    Use(_depth);
    glUniformMatrix4fv(_depth.Uniform("uViewProj"), 1, GL_FALSE, &_shadowMat[0][0]);
    const int model = _depth.Uniform("uModel");
    for (Renderer* r : _renderers) {
        // The camera's mask holds one bit per layer, so layer 5 is tested with 1 << 5 = 32. What
        // the camera does not show casts no shadow for it either.
        if (!r->castShadows() || !r->isActiveAndEnabled() ||
            !(cam.cullingMask() & (1 << r->gameObject()->layer())))
            continue;
        // An index of zero or more means the object has a light map, so its shadow is drawn here
        // only when the quality level asks for baked casters too.
        if (!_quality.bakedCasters && r->lightmapIndex() >= 0) continue;
        const Mesh* mesh = nullptr;
        if (r->kind() == RendererKind::Mesh) {
            // A shadow of the coarse level of detail looks the same at the map's resolution.
            if (const MeshFilter* f = r->GetComponent<MeshFilter>())
                mesh = f->lodMesh() ? f->lodMesh() : f->sharedMesh();
        }
        if (r->kind() == RendererKind::SkinnedMesh) mesh = static_cast<SkinnedMeshRenderer*>(r)->sharedMesh();
        if (!mesh || !focus.Touches(r->bounds())) continue;
        GpuMesh* g = Upload(mesh);
        if (!g) continue;
        bool opaque = false;
        // Looks for one sub-mesh that will be drawn before any matrix or vertex array is set. A
        // sub-mesh without a material counts as opaque; a queue of 3000 or more is transparent and
        // casts nothing.
        for (int i = 0; i < int(g->ranges.size()) && !opaque; ++i) {
            const Material* m = r->MaterialAt(i);
            opaque = !m || m->renderQueue() < 3000;
        }
        if (!opaque) continue;
        const Matrix4& world = r->transform()->localToWorldMatrix();
        glUniformMatrix4fv(model, 1, GL_FALSE, &world[0][0]);
        glBindVertexArray(g->vao);
        for (size_t i = 0; i < g->ranges.size(); ++i) {
            const Material* m = r->MaterialAt(int(i));
            if ((m && m->renderQueue() >= 3000) || g->ranges[i].second == 0) continue;
            // The last argument is a byte offset into the bound index buffer, not an address: a
            // range starting at index 300 begins at byte 1200.
            glDrawElements(GL_TRIANGLES, GLsizei(g->ranges[i].second), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(g->ranges[i].first * sizeof(uint32_t)));
            ++_stats.drawCalls;
            _stats.meshIndices += int64_t(g->ranges[i].second);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    return true;
}

// Hands over what stays the same for a whole camera. Uniforms belong to a program, so each program
// gets its own copy. It must follow RenderShadowMap, whose matrix and result it passes on, and
// come before the first item.
void GlRenderer::SetFrameUniforms(const View& v, bool shadows) {
    Light* sun = Light::Sun();
    // Without a sun the light is black and points straight down, so the lit programs still receive
    // a usable direction.
    Vector3 dir{0, -1, 0};
    Color sc = Color::Black();
    if (sun) {
        dir = sun->transform()->forward();
        const float i = sun->intensity();
        sc = {sun->color().r * i, sun->color().g * i, sun->color().b * i, 1};
    }
    const Color amb = RenderSettings::ambientSkyColor();
    const float ai = RenderSettings::ambientIntensity();
    const Color ambient{amb.r * ai, amb.g * ai, amb.b * ai, 1};
    // The exposure is worked out from the ambient and the sun together, and the lit programs apply
    // it in their tone curve.
    const float exposure = ToneMapping::MeteredExposure(ambient, sc, 1.f);
    const bool fog = RenderSettings::fog() && RenderSettings::fogDensity() > 0.f;
    const Color fc = RenderSettings::fogColor();
    for (WorldProgram* w : {&_lit, &_unlit, &_stream, &_fill}) {
        GlProgram& p = w->gl;
        Use(p);
        glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, &v.viewProj[0][0]);
        glUniform1i(p.Uniform("uTex"), 0);
        // Switches the outline push off by default; DrawMeshItem turns it on for a hull and back
        // off afterwards.
        glUniform4f(w->outline, 0, 1, 1, 0);
        if (!w->lit) continue;
        glUniform3f(p.Uniform("uSunDir"), dir.x, dir.y, dir.z);
        glUniform3f(p.Uniform("uSunColor"), sc.r, sc.g, sc.b);
        glUniform3f(p.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
        glUniform1f(p.Uniform("uExposure"), exposure);
        // Texture units are fixed: 0 for the material's texture, 1 for the shadow map, 2 for the
        // light map.
        glUniform1i(p.Uniform("uShadow"), 1);
        glUniform1i(p.Uniform("uLightmap"), 2);
        glUniform1i(p.Uniform("uShadowOn"), shadows ? 1 : 0);
        glUniformMatrix4fv(p.Uniform("uShadowMat"), 1, GL_FALSE, &_shadowMat[0][0]);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? _shadowTex : 0);
    // Back to unit 0, because TextureId and FontTexture bind to whichever unit is active while
    // they upload.
    glActiveTexture(GL_TEXTURE0);
    // Fog also reaches the dynamic program, so lines, sprites, particles and text fade like the
    // meshes. FlushDynamic and DrawUI may zero the fog there; this call restores it for the next
    // camera.
    for (GlProgram* p : {&_lit.gl, &_unlit.gl, &_stream.gl, &_fill.gl, &_dynamic}) {
        Use(*p);
        glUniform3f(p->Uniform("uCamPos"), v.position.x, v.position.y, v.position.z);
        glUniform2f(p->Uniform("uFog"), RenderSettings::fogDensity(), fog ? 1.f : 0.f);
        glUniform3f(p->Uniform("uFogColor"), fc.r, fc.g, fc.b);
    }
    // The sun travels in uniforms of its own, so directional lights are left out here.
    // BindLighting picks from this list for each item.
    _localLights.clear();
    for (Light* l : Light::All())
        if (l->type() != LightType::Directional) _localLights.push_back(l);
}

// Sets the lighting that differs from item to item: the light map and the nearby lamps. The
// program must already be in use, since glUniform acts on the current one.
void GlRenderer::BindLighting(WorldProgram& p, const Renderer* r, Vector3 viewer) {
    // Light map: the renderer's entry in the scene's list, when it has a colour texture.
    const auto& maps = LightmapSettings::lightmaps();
    const int li = r->lightmapIndex();
    // An index outside the scene's list gives no map, just like a negative one, and the shader
    // then falls back to the ambient colour.
    const Texture2D* lm = li >= 0 && li < int(maps.size()) ? maps[size_t(li)].lightmapColor.Get() : nullptr;
    glUniform1i(p.lightmapOn, lm ? 1 : 0);
    if (lm) {
        const Vector4 so = r->lightmapScaleOffset();
        glUniform4f(p.lightmapST, so.x, so.y, so.z, so.w);
        // The unit is switched before TextureId runs, so an upload does not replace the material's
        // texture on unit 0.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, TextureId(lm));
        glActiveTexture(GL_TEXTURE0);
    }
    int count = 0;
    if (!_localLights.empty()) {
        // Room for four lights of four floats, the size of the shader's arrays. The loop fills one
        // slot per entry of _itemLights, so Light::Affecting must leave at most four there;
        // raising the limit means changing these arrays and the shader together.
        GLfloat pos[16], col[16], spot[16];
        Light::Affecting(r->bounds(), _localLights, viewer, _itemLights);
        for (Light* l : _itemLights) {
            const Vector3 lp = l->transform()->position(), f = l->transform()->forward();
            const Color c = l->color();
            const float i = l->intensity();
            // The light stores the full cone angle and the shader compares against the half: 60
            // degrees gives cos 30, about 0.866. Other lights carry the value too, but their flag
            // of 0 makes the shader ignore it.
            const float cosHalf = std::cos(l->spotAngle() * 0.5f * Math::Deg2Rad);
            // One row per uniform array, in the layout the shader unpacks. The range drives the
            // falloff, (1 - (distance / range)^2)^2: a lamp with range 10 gives 0.5625 of its
            // light at distance 5 and none from 10 on.
            const float entry[3][4] = {{lp.x, lp.y, lp.z, l->range()},
                                       {c.r * i, c.g * i, c.b * i, l->type() == LightType::Spot ? 1.f : 0.f},
                                       {f.x, f.y, f.z, cosHalf}};
            std::copy_n(entry[0], 4, pos + count * 4);
            std::copy_n(entry[1], 4, col + count * 4);
            std::copy_n(entry[2], 4, spot + count * 4);
            ++count;
        }
        if (count) {
            glUniform4fv(p.lightPos, count, pos);
            glUniform4fv(p.lightColor, count, col);
            glUniform4fv(p.lightSpot, count, spot);
        }
    }
    // Sent even when zero, since the program keeps its last value and would otherwise light this
    // item with the lamps of the one before.
    glUniform1i(p.lightCount, count);
}

// Joins the fragment source from its parts: the version line must come first, the mode define
// before the #if tests, and the tone curve before the main function that calls it.
bool GlRenderer::WorldProgram::Build(int mode, std::string& error) {
    const std::string fs = "#version 330 core\n#define MODE " + std::to_string(mode) + "\n" + kWorldFs +
                           ToneMapping::GlslFunction() + kWorldFsMain;
    if (!gl.Build(kWorldVs, fs, error)) return false;
    // The locations are looked up once here, so drawing an item needs no search by name. A mode
    // that lacks a uniform gets -1, which glUniform ignores, so callers can set the same values
    // for the four modes.
    model = gl.Uniform("uModel");
    normalMat = gl.Uniform("uNormalMat");
    uvST = gl.Uniform("uUvST");
    lightmapST = gl.Uniform("uLightmapST");
    outline = gl.Uniform("uOutline");
    color = gl.Uniform("uColor");
    params = gl.Uniform("uParams");
    localYRange = gl.Uniform("uLocalYRange");
    lightmapOn = gl.Uniform("uLightmapOn");
    lightCount = gl.Uniform("uLightCount");
    lightPos = gl.Uniform("uLightPos");
    lightColor = gl.Uniform("uLightColor");
    lightSpot = gl.Uniform("uLightSpot");
    // The two modes whose shader calls Toon; only these need sun, shadow and lamp uniforms.
    lit = mode == kLit || mode == kFill;
    return true;
}

// Skips the switch when the program is already bound. This holds only while _program matches the
// GL state, so program changes in the renderer have to go through here and not through
// GlProgram::Use directly.
void GlRenderer::Use(const GlProgram& p) {
    if (_program == p.id()) return;
    p.Use();
    _program = p.id();
}

// Builds the programs first and stops at the first failure, leaving that program's log in error.
// The vertex arrays and the two stand-by textures, white and dot, follow.
bool GlRenderer::Init(std::string& error) {
    if (!_lit.Build(kLit, error) || !_unlit.Build(kUnlit, error) || !_stream.Build(kStream, error) ||
        !_fill.Build(kFill, error))
        return false;
    if (!_depth.Build(kDepthVs, kDepthFs, error)) return false;
    if (!_dynamic.Build(kDynVs, kDynFs, error)) return false;
    if (!_sky.Build(kSkyVs, kSkyFs, error)) return false;
    // Streamed vertices: world quads built on the frame, and the frame's UI.
    for (auto [vao, vbo] : {std::pair{&_dynVao, &_dynVbo}, std::pair{&_uiVao, &_uiVbo}}) {
        glGenVertexArrays(1, vao);
        glGenBuffers(1, vbo);
        glBindVertexArray(*vao);
        glBindBuffer(GL_ARRAY_BUFFER, *vbo);
        // Slots 0, 2 and 3 match the layout lines in kDynVs; slot 1 stays off because these
        // vertices have no normal. The array remembers the buffer bound at this moment, so later
        // uploads can refill the buffer without describing it again.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynVertex), nullptr);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(5 * sizeof(float)));
    }
    // Has no attributes, but a core profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &_skyVao);
    glBindVertexArray(0);

    // Expects four bytes per pixel in tightly packed rows. The minifying filter has to be set
    // because the default expects mipmaps, and a texture without them would count as incomplete.
    auto make = [](int w, int h, const std::vector<uint8_t>& px) {
        unsigned id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return id;
    };
    // Stands in wherever an item has no texture: multiplying by white leaves the tint unchanged,
    // so the shaders need no untextured variant.
    _white = make(1, 1, {255, 255, 255, 255});
    // A soft round dot for particles without a texture.
    std::vector<uint8_t> dot(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Maps pixel centres onto -1 to 1 about the middle of the dot: column 0 gives -0.96875
            // and column 15 gives -0.03125.
            const float dx = (float(x) + 0.5f) / 16.f - 1.f, dy = (float(y) + 0.5f) / 16.f - 1.f;
            const float a = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            uint8_t* p = &dot[size_t(y * 32 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // The smoothstep curve flattens the falloff at the centre and at the rim; half way
            // out, a = 0.5 gives 0.25 * 2 * 255 = 127. The colour stays white throughout, so the
            // particle's own tint shows.
            p[3] = uint8_t(a * a * (3.f - 2.f * a) * 255.f);
        }
    _dot = make(32, 32, dot);
    return true;
}

// Returns the GL copy of a mesh, building it on first use and refilling the same buffers when the
// mesh's version has moved on. Null when the mesh is not alive, so callers must check. The pointer
// belongs to the cache and lasts until CollectGarbage drops the entry.
GlRenderer::GpuMesh* GlRenderer::Upload(const Mesh* mesh) {
    if (!IsAlive(mesh)) return nullptr;
    auto& slot = _meshes[Key(mesh->Handle())];
    if (slot && slot->version == mesh->version()) return slot.get();
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
    }
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& uv = mesh->uv(0);
    // Light-map UVs; meshes without a second channel reuse the first.
    const auto& uv1 = mesh->uv(1).empty() ? uv : mesh->uv(1);
    const auto& col = mesh->colors();
    std::vector<float> data;
    // Fourteen floats per vertex: position 3, normal 3, first UV 2, colour 4, light-map UV 2. That
    // is 56 bytes, and the attribute offsets below follow this order.
    data.reserve(v.size() * 14);
    for (size_t i = 0; i < v.size(); ++i) {
        // Channels the mesh lacks, or that are shorter than the positions, are filled in: normal
        // up, UV zero, colour white. Each mesh thus has the same layout and the same shaders fit
        // them all.
        const Vector3 nn = i < n.size() ? n[i] : Vector3{0, 1, 0};
        const Vector2 t = i < uv.size() ? uv[i] : Vector2{0};
        const Vector2 t1 = i < uv1.size() ? uv1[i] : Vector2{0};
        const Color c = i < col.size() ? col[i] : Color::White();
        data.insert(data.end(),
                    {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, t.x, t.y, c.r, c.g, c.b, c.a, t1.x, t1.y});
    }
    std::vector<uint32_t> idx;
    slot->ranges.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& tri = mesh->GetTriangles(s);
        // Sub-meshes share one index buffer, one after another: 6 and 12 indices give the ranges
        // (0, 6) and (6, 12). An empty sub-mesh keeps a range with count 0, so range numbers still
        // match sub-mesh and material numbers.
        slot->ranges.emplace_back(idx.size(), tri.size());
        idx.insert(idx.end(), tri.begin(), tri.end());
    }
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it must be made while the mesh's
    // own array is bound; drawing then needs only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 14 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
    // Unbound so that a later index buffer binding cannot end up in this mesh's array.
    glBindVertexArray(0);
    const Bounds& b = mesh->bounds();
    slot->yRange = {b.min().y, b.max().y};
    slot->version = mesh->version();
    return slot.get();
}

// Returns the GL name for a texture, uploading it when it is new or its version has changed. A
// texture that is not alive gives white, so the result can be bound without a check. An upload
// binds to the active unit, so choose the unit before calling.
unsigned GlRenderer::TextureId(const Texture2D* t) {
    if (!IsAlive(t)) return _white;
    auto& slot = _textures[Key(t->Handle())];
    if (slot.id && slot.version == t->version()) return slot.id;
    if (!slot.id) glGenTextures(1, &slot.id);
    glBindTexture(GL_TEXTURE_2D, slot.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->pixels().data());
    // Point filtering is meant to keep hard pixels, so it gets no mipmaps even if the texture asks
    // for them.
    const bool mips = t->mipChain() && t->filterMode() != FilterMode::Point;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint mag = t->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // The mipmap filter is used only when the chain was really built; otherwise the texture would
    // be incomplete and the sampling undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mips ? GL_LINEAR_MIPMAP_LINEAR : mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = t->wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    slot.version = t->version();
    return slot.id;
}

// An empty reference and one the resolver cannot find both end as white, so a sprite with a
// missing picture shows as a plain tinted rectangle.
unsigned GlRenderer::TextureFor(const TextureRef& ref) {
    if (ref.IsNone()) return _white;
    Texture2D* t = TextureResolver::Resolve(ref);
    return t ? TextureId(t) : _white;
}

// Uploads a font's glyph atlas as a single red channel, which the dynamic shader reads as alpha in
// mode 1. The atlas can change while text is laid out, so call this after the glyphs have been
// fetched. A null font or an empty atlas gives white.
unsigned GlRenderer::FontTexture(const Font* f) {
    if (!f) return _white;
    const FontAtlas& a = f->Atlas();
    if (a.width <= 0 || a.height <= 0 || a.pixels.empty()) return _white;
    auto& slot = _fonts[f];
    if (slot.id && slot.version == a.version) return slot.id;
    if (!slot.id) glGenTextures(1, &slot.id);
    glBindTexture(GL_TEXTURE_2D, slot.id);
    // Rows here are one byte per pixel, and GL assumes rows padded to four bytes by default: an
    // atlas 510 wide would be read with 2 extra bytes per row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.width, a.height, 0, GL_RED, GL_UNSIGNED_BYTE, a.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    slot.version = a.version;
    return slot.id;
}

// Frees the GL copies of meshes and textures whose objects no longer exist. Erasing a mesh entry
// is enough, as GpuMesh cleans up after itself; a texture entry holds a bare name and must be
// deleted by hand.
void GlRenderer::CollectGarbage() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // The reverse of Key: slot from the high 32 bits, gen from the low ones.
        const HandleId h{uint32_t(it->first >> 32), uint32_t(it->first)};
        it = ObjectTable::Resolve(h) ? std::next(it) : _meshes.erase(it);
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        const HandleId h{uint32_t(it->first >> 32), uint32_t(it->first)};
        if (ObjectTable::Resolve(h)) {
            ++it;
        } else {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        }
    }
}

// Draws one frame in a fixed order: clear, cameras, world-space UI, copy to the window, screen UI,
// debug UI in test builds. It leaves the window's framebuffer bound, which is what a following
// ReadPixels reads.
void GlRenderer::Render(int width, int height) {
    _stats = {};
    _drawn.clear();
    ++_frame;
    // Every 120th frame, about two seconds at 60 frames a second, and before anything is drawn, so
    // no cached mesh is in use when it goes.
    if (_frame % 120 == 0) CollectGarbage();
    // A window without area would give empty targets and a zero divisor in the aspect ratio.
    width = std::max(1, width);
    height = std::max(1, height);
    _quality = RenderQuality::Current();
    // Negative means not asked yet; the driver's limit does not change, so one query is enough.
    if (_maxSamples < 0) {
        GLint n = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &n);
        _maxSamples = n;
    }
    // The world draws into an off-screen target when it is scaled or multisampled, then lands
    // on the window; the screen UI always draws at full size on top.
    const int samples = std::min(_quality.msaaSamples, _maxSamples);
    _scale = _quality.resolutionScale;
    // Rounded and never below one pixel: 1280 by 720 at a scale of 0.75 gives 960 by 540.
    const int tw = std::max(1, int(std::lround(float(width) * _scale)));
    const int th = std::max(1, int(std::lround(float(height) * _scale)));
    // Plain full-size rendering skips the target altogether. If the target cannot be made, the
    // frame goes straight to the window, and the scale returns to 1 so that camera rectangles
    // still fit.
    const bool offscreen = (samples > 0 || tw != width || th != height) && EnsureTarget(tw, th, samples);
    if (!offscreen) {
        _scale = 1.f;
        ReleaseTarget();
    }
    _fbo = offscreen ? _target.fbo : 0;
    const int fw = offscreen ? tw : width, fh = offscreen ? th : height;
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, fw, fh);
    // A clear obeys the scissor box and the depth mask, so both are reset to reach the whole
    // target.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.08f, 0.08f, 0.1f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Gathered once and shared by the cameras, for shadows and for the visible items. These are
    // raw pointers, hence the clearing once the cameras are done.
    Renderer::All(_renderers);
    for (Camera* cam : Camera::allCameras())
        RenderCamera(*cam);
    _items.clear();
    _renderers.clear();  // valid for this frame only

    // Only the matrices are filled in, as DrawUI needs nothing but viewProj. Without a main camera
    // the world-space UI is left out.
    View world;
    const View* worldPtr = nullptr;
    if (Camera* main = Camera::main()) {
        world.view = main->ViewMatrix();
        world.proj = main->ProjectionMatrix();
        world.viewProj = world.proj * world.view;
        worldPtr = &world;
    }
    BuildUI();
    // The cameras leave their own rectangles behind, so the viewport goes back to the whole
    // target.
    glViewport(0, 0, fw, fh);
    // Drawn before the copy to the window, while the depth of the scene is still at hand, so
    // objects in front hide world-space panels.
    if (worldPtr) DrawUI(worldPtr, fw, fh, true);
    if (offscreen) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _target.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, tw, th, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          tw == width && th == height ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _fbo = 0;
    }
    glViewport(0, 0, width, height);
    DrawUI(worldPtr, width, height, false);
#ifdef CAFE_TEST_BUILD
    if (!_debugUi) _debugUi = std::make_unique<GlImGuiOverlay>();
    _debugUi->Draw(width, height);
#endif
    DebugDraw::EndFrame(Time::unscaledDeltaTime());
}

// Turns the debug lines and box edges into thin ribbons facing the camera and draws them in one
// call, hidden by nearer objects but not fogged.
void GlRenderer::DrawDebugShapes(const View& v) {
    if (!DebugDraw::enabled()) return;
    _dyn.clear();
    auto seg = [&](Vector3 a, Vector3 b, Color c) {
        const Vector3 dir = Math::Normalize(b - a);
        Vector3 side = Math::Normalize(glm::cross(dir, Math::Normalize(v.position - a)));
        // A line seen end on has no sideways direction, because the cross product vanishes; the
        // camera's right stands in. The factor 0.01 to either side makes a ribbon 0.02 units wide.
        if (Math::IsApproximatelyZero(side)) side = v.right;
        side *= 0.01f;
        PushQuad(_dyn, a - side, a + side, b + side, b - side, {0, 0}, {0, 1}, {1, 1}, {1, 0}, c, c, c, c);
    };
    for (const auto& l : DebugDraw::lines())
        seg(l.from, l.to, l.color);
    for (const auto& bx : DebugDraw::boxes()) {
        Vector3 p[8];
        for (int i = 0; i < 8; ++i) {
            // The three bits of the corner number choose the signs of x, y and z: corner 5, binary
            // 101, is (+1, -1, +1).
            const Vector3 s{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
            p[i] = bx.center + Math::Rotate(bx.rotation, s * bx.halfExtents);
        }
        // Each pair differs in exactly one bit, so it joins corners that are neighbours along one
        // axis: four edges per axis, twelve in all.
        const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                  {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (auto& e : edges)
            seg(p[e[0]], p[e[1]], bx.color);
    }
    FlushDynamic(v.viewProj, _white, 0, true, true, false);
}

// Draws the scene for one camera into its rectangle of the current target. The shadow pass comes
// first because it switches framebuffer and viewport; the shared uniforms come after it and before
// the items.
void GlRenderer::RenderCamera(const Camera& cam) {
    const Rect r = cam.pixelRect();
    // The camera gives its rectangle in window pixels, while the target may be smaller or larger,
    // so it is scaled to match.
    const Rect px{r.x * _scale, r.y * _scale, r.width * _scale, r.height * _scale};
    View v;
    v.width = std::max(1, int(px.width));
    v.height = std::max(1, int(px.height));
    v.view = cam.ViewMatrix();
    v.proj = cam.ProjectionMatrix(float(v.width) / float(v.height));
    v.viewProj = v.proj * v.view;
    v.position = cam.transform()->position();
    v.right = cam.transform()->right();
    v.up = cam.transform()->up();
    const bool shadows = _quality.shadows && RenderShadowMap(cam, v);
    glViewport(int(px.x), int(px.y), v.width, v.height);
    // A clear ignores the viewport; only the scissor keeps it from wiping the rectangles of other
    // cameras.
    glEnable(GL_SCISSOR_TEST);
    glScissor(int(px.x), int(px.y), v.width, v.height);
    const Color bg = cam.backgroundColor();
    switch (cam.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            // A skybox camera clears the colour as well, and DrawSky later paints over what is
            // left. Depth must be back at 1 for the sky's far-plane test to pass.
            glClearColor(bg.r, bg.g, bg.b, 1.f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    SetFrameUniforms(v, shadows);

    RenderQueue::View qv{v.viewProj, v.position, cam.cullingMask(), v.proj[1][1]};
    _stats.culled += RenderQueue::Build(qv, _renderers, _items);
    _stats.renderers += int(_items.size());
    // Remembers what the main camera drew, one entry per item. Other cameras leave the list as it
    // is.
    if (&cam == Camera::main()) {
        _drawn.clear();
        for (const RenderItem& item : _items) _drawn.push_back(item.renderer);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // left-handed: clockwise faces look at the camera
    // Opaque near to far, then the sky only where they left the far plane, then the rest.
    size_t i = 0;
    // Relies on the items being sorted by queue: the loop stops at the first one of 3000 or more,
    // and the second loop goes on from there.
    for (; i < _items.size() && _items[i].queue < 3000; ++i)
        DrawItem(v, _items[i]);
    // The sky must precede the transparent items. They write no depth, so a sky drawn after them
    // would paint over them wherever nothing opaque lies behind.
    if (cam.clearFlags() == CameraClearFlags::Skybox) DrawSky(v);
    for (; i < _items.size(); ++i)
        DrawItem(v, _items[i]);
    DrawOutlines(v);
    if (&cam == Camera::main()) DrawDebugShapes(v);
    // Off again, so that the UI and the next full clear are not cut to this camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
}

// Fills the pixels still at the far plane with a gradient from ground to sky. Colours and exposure
// come from the scene's skybox material, or from the built-in ones when there is none.
void GlRenderer::DrawSky(const View& v) {
    Material* m = RenderSettings::skybox();
    Color sky{0.55f, 0.7f, 0.9f, 1}, ground{0.35f, 0.33f, 0.3f, 1};
    float exposure = 1.f;
    if (m) {
        sky = m->GetColor("_SkyTint");
        ground = m->GetColor("_GroundColor");
        exposure = m->HasProperty("_Exposure") ? m->GetFloat("_Exposure") : 1.f;
    }
    Use(_sky);
    const Matrix4 inv = glm::inverse(v.viewProj);
    glUniformMatrix4fv(_sky.Uniform("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    glUniform3f(_sky.Uniform("uCamPos"), v.position.x, v.position.y, v.position.z);
    glUniform3f(_sky.Uniform("uSky"), sky.r, sky.g, sky.b);
    glUniform3f(_sky.Uniform("uGround"), ground.r, ground.g, ground.b);
    glUniform1f(_sky.Uniform("uExposure"), exposure);
    // At the far plane: only the pixels nothing opaque covered.
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the same value as a cleared pixel, so the test must accept
    // equality; a strict less-than would hide the sky completely.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
}

// Picks the program from the shader's model. The models with neither lighting nor a cut-off share
// the unlit program, and a missing material gets the lit one.
GlRenderer::WorldProgram& GlRenderer::ProgramFor(const Material* m) {
    if (!m) return _lit;
    switch (m->shader()->model()) {
        case ShaderModel::Lit:
            return _lit;
        case ShaderModel::LiquidStream:
            return _stream;
        case ShaderModel::Fill:
            return _fill;
        case ShaderModel::UIGrayScale:
        case ShaderModel::UI:
        case ShaderModel::Sprite:
        case ShaderModel::Unlit:
        case ShaderModel::Skybox:
        case ShaderModel::Outline:
            return _unlit;
    }
    return _lit;
}

// Selects the program and sends the material's colour, parameters, texture and its scale and
// offset. With no material only the program is selected and its other values stay as they were;
// DrawItem puts the default material in first.
GlRenderer::WorldProgram& GlRenderer::BindMaterial(const Material* m) {
    WorldProgram& p = ProgramFor(m);
    Use(p.gl);
    if (!m) return p;
    const Shader* sh = m->shader();
    Color c = m->color();
    // The third value is the fill fraction, so 1 leaves a mesh uncut unless the material says
    // otherwise.
    Vector4 params{0, 0, 1, 0};
    switch (sh->model()) {
        case ShaderModel::LiquidStream:
            c = m->GetColor("_LiquidColor");
            params.x = m->GetFloat("_LiquidState");
            params.y = m->GetFloat("_FlowAmount");
            break;
        case ShaderModel::Fill:
            if (sh->name() == "Cafe/BlenderLiquid") {
                c = Math::Lerp(m->GetColor("_Start_Color"), m->GetColor("_Smoothie_Color"),
                               m->GetFloat("_ColorBlend"));
                params.z = Math::Clamp01(m->GetFloat("_FillAmount"));
            } else {
                // The tip-box money runs from -0.17 (empty) to 0 (full).
                params.z = Math::Clamp01(1.f + m->GetFloat("_FillAmount") / 0.17f);
            }
            break;
        case ShaderModel::Outline:
            c = m->GetColor("_OutlineColor");
            break;
        default:
            break;
    }
    glUniform4f(p.color, c.r, c.g, c.b, c.a);
    glUniform4f(p.params, params.x, params.y, params.z, params.w);
    const Vector2 off = m->mainTextureOffset(), sc = m->mainTextureScale();
    // Scale goes first and offset second, as the vertex shader multiplies by xy and adds zw.
    glUniform4f(p.uvST, sc.x, sc.y, off.x, off.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureId(m->mainTexture()));
    return p;
}

// Draws one sub-mesh, either with its material or, for an outline, in a flat colour grown by width
// pixels. Blending, culling, depth and stencil state are the caller's business.
void GlRenderer::DrawMeshItem(const View& v, const RenderItem& it, bool outline, Color outlineColor,
                              float width) {
    const Mesh* mesh = it.mesh;
    // The item may name a mesh of its own; if it does not, the renderer's mesh is used.
    // DrawOutlines passes none and relies on this.
    if (!mesh && it.renderer->kind() == RendererKind::Mesh) mesh = static_cast<MeshRenderer*>(it.renderer)->mesh();
    if (!mesh && it.renderer->kind() == RendererKind::SkinnedMesh)
        mesh = static_cast<SkinnedMeshRenderer*>(it.renderer)->sharedMesh();
    GpuMesh* g = Upload(mesh);
    // Skips meshes that are gone, sub-mesh numbers past the end and empty ranges.
    if (!g || it.subMesh >= int(g->ranges.size()) || g->ranges[size_t(it.subMesh)].second == 0) return;
    WorldProgram* p = &_unlit;
    if (outline) {
        Use(p->gl);
        glUniform4f(p->color, outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a);
        glUniform4f(p->uvST, 1, 1, 0, 0);
        glUniform4f(p->outline, width, float(v.width), float(v.height), 1.f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _white);
    } else {
        p = &BindMaterial(it.material);
        if (p->lit) BindLighting(*p, it.renderer, v.position);
    }
    const Matrix4& model = it.renderer->transform()->localToWorldMatrix();
    glUniformMatrix4fv(p->model, 1, GL_FALSE, &model[0][0]);
    if (p->lit || outline) {
        // The inverse transpose keeps normals at right angles to a surface under uneven scaling:
        // stretching x by 2 has to halve the normal's x. Only the lit modes and the outline push
        // use normals, so the others are spared the inversion.
        const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(p->normalMat, 1, GL_FALSE, &normalMat[0][0]);
    }
    glUniform2f(p->localYRange, g->yRange.x, g->yRange.y);
    // A mirrored transform flips the winding.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.f;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(g->vao);
    const auto& r = g->ranges[size_t(it.subMesh)];
    glDrawElements(GL_TRIANGLES, GLsizei(r.second), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(r.first * sizeof(uint32_t)));
    _stats.meshIndices += int64_t(r.second);
    glFrontFace(GL_CW);
    // Ordinary unlit items share this program, so the push is switched off again or they would
    // come out swollen.
    if (outline) glUniform4f(p->outline, 0, 1, 1, 0);
    ++_stats.drawCalls;
}

// Sets the blend, depth and cull state for one item and sends it to the mesh or the dynamic path.
// Transparent items test depth but do not write it, so those behind opaque surfaces stay hidden
// without blocking each other.
void GlRenderer::DrawItem(const View& v, const RenderItem& it) {
    const bool transparent = it.queue >= 3000;
    if (transparent) {
        glEnable(GL_BLEND);
        // Alpha gets factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    switch (it.renderer->kind()) {
        case RendererKind::Mesh:
        case RendererKind::SkinnedMesh: {
            glEnable(GL_CULL_FACE);
            RenderItem copy = it;
            // No material: the engine's default look.
            if (!copy.material) copy.material = PrimitiveMesh::DefaultMaterial();
            DrawMeshItem(v, copy, false, {}, 0);
            break;
        }
        default:
            // Lines, sprites, particles and text are flat and can be seen from either side.
            glDisable(GL_CULL_FACE);
            DrawDynamic(v, it.renderer, it.material);
            break;
    }
    // Writing is turned back on because a later depth clear would otherwise have no effect.
    glDepthMask(GL_TRUE);
}

// Draws a coloured rim of fixed pixel width round each highlighted object, visible through
// whatever stands in front. Each object takes two passes over its mesh parts, with the stencil
// buffer linking them.
void GlRenderer::DrawOutlines(const View& v) {
    auto outlines = OutlineHighlight::All();
    if (outlines.empty()) return;
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    for (OutlineHighlight* o : outlines) {
        std::vector<RenderItem> parts;
        for (MeshRenderer* r : o->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
            if (!r->isActiveAndEnabled() || !r->mesh()) continue;
            for (int s = 0; s < r->mesh()->subMeshCount(); ++s)
                parts.push_back({r, nullptr, s, 2000, 0});
        }
        if (parts.empty()) continue;
        // Mark the silhouette, then draw the grown hull only outside it, over everything.
        glClear(GL_STENCIL_BUFFER_BIT);
        // First pass: each covered pixel gets stencil 1, with colour and depth writes off. The
        // depth test is off too, so hidden parts are marked as well, and a width of 0 keeps the
        // shape exactly that of the mesh. The stencil is cleared for each object, so one
        // silhouette cannot cut into another's rim.
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        for (auto& p : parts)
            DrawMeshItem(v, p, true, o->outlineColor(), 0.f);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Second pass: the grown mesh is drawn only where the stencil is not 1, which leaves just
        // the rim. The stencil is kept as it is, so the parts of one object share a single mask.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        if (o->outlineColor().a < 1.f) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        for (auto& p : parts)
            DrawMeshItem(v, p, true, o->outlineColor(), o->outlineWidth());
        glDisable(GL_BLEND);
    }
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Uploads the triangles gathered in _dyn, draws them in one call and empties the list; nothing
// happens when it is empty. With fog true it relies on the values from SetFrameUniforms. With fog
// false it zeroes them until the next camera, which is why the debug shapes are drawn last.
void GlRenderer::FlushDynamic(const Matrix4& matrix, unsigned texture, int texMode, bool blend,
                              bool depthTest, bool fog) {
    if (_dyn.empty()) return;
    static_assert(sizeof(UIVertex) == sizeof(DynVertex), "UI vertices upload as they are");
    Use(_dynamic);
    if (!fog) glUniform2f(_dynamic.Uniform("uFog"), 0.f, 0.f);
    glUniformMatrix4fv(_dynamic.Uniform("uMatrix"), 1, GL_FALSE, &matrix[0][0]);
    glUniform1i(_dynamic.Uniform("uTex"), 0);
    glUniform1i(_dynamic.Uniform("uTexMode"), texMode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (blend) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynVbo);
    // Replaces the whole buffer on each flush, so the driver can hand out fresh storage and need
    // not wait for an earlier draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_dyn.size() * sizeof(UIVertex)), _dyn.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_dyn.size()));
    ++_stats.drawCalls;
    _dyn.clear();
}

// Builds world-space triangles for the renderers that have no mesh and flushes them with depth
// test, blending and fog. The list is emptied first, and a renderer with nothing to show returns
// early.
void GlRenderer::DrawDynamic(const View& v, Renderer* r, Material* m) {
    _dyn.clear();
    unsigned tex = _white;
    int texMode = 0;
    const Matrix4& world = r->transform()->localToWorldMatrix();
    auto W = [&](Vector3 p) { return Vector3(world * Vector4(p, 1.f)); };
    switch (r->kind()) {
        case RendererKind::Line: {
            auto* line = static_cast<LineRenderer*>(r);
            const auto pts = line->WorldPositions();
            if (pts.size() < 2) return;
            if (m) tex = TextureId(m->mainTexture());
            const Vector2 off = m ? m->mainTextureOffset() : Vector2{0};
            const Vector2 sc = m ? m->mainTextureScale() : Vector2{1};
            const Color tint = m ? m->color() : Color::White();
            // The total length comes first, so that width and colour can follow distance along the
            // line and not the point count. For points at 0, 1 and 4 units the fractions are 0,
            // 0.25 and 1.
            float total = 0;
            for (size_t i = 1; i < pts.size(); ++i)
                total += Math::Distance(pts[i - 1], pts[i]);
            float along = 0;
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                const Vector3 a = pts[i], b = pts[i + 1];
                const float seg = Math::Distance(a, b);
                // Repeated points are skipped, since a segment without length has no direction and
                // would divide by zero.
                if (seg < 1e-6f) continue;
                const float t0 = total > 0 ? along / total : 0, t1 = total > 0 ? (along + seg) / total : 1;
                const Vector3 dir = (b - a) / seg;
                // The ribbon turns towards the camera unless the line asks to lie flat against a
                // given normal.
                const Vector3 facing =
                    line->alignToNormal() ? line->alignmentNormal() : Math::Normalize(v.position - a);
                Vector3 side = Math::Normalize(glm::cross(dir, facing));
                if (Math::IsApproximatelyZero(side)) side = v.right;
                const float w0 = Math::Lerp(line->startWidth(), line->endWidth(), t0) * 0.5f;
                const float w1 = Math::Lerp(line->startWidth(), line->endWidth(), t1) * 0.5f;
                const Color c0 = Mul(Math::Lerp(line->startColor(), line->endColor(), t0), tint);
                const Color c1 = Mul(Math::Lerp(line->startColor(), line->endColor(), t1), tint);
                const bool tile = line->textureMode() == LineTextureMode::Tile;
                // Tiled, the texture repeats by distance; otherwise it stretches once over the
                // whole line. At 1 unit along a line of 4, u is 1 when tiled and 0.25 when
                // stretched, before scale and offset.
                const float u0 = (tile ? along : t0) * sc.x + off.x,
                            u1 = (tile ? along + seg : t1) * sc.x + off.x;
                const float v0 = off.y, v1 = sc.y + off.y;
                PushQuad(_dyn, a - side * w0, a + side * w0, b + side * w1, b - side * w1, {u0, v0}, {u0, v1},
                         {u1, v1}, {u1, v0}, c0, c0, c1, c1);
                along += seg;
            }
            break;
        }
        case RendererKind::Sprite: {
            auto* sr = static_cast<SpriteRenderer*>(r);
            const Sprite* s = sr->sprite();
            const Vector2 size = sr->size();
            const Vector2 pivot = s ? s->pivot() : Vector2{0.5f};
            Rect uv = s ? s->uv() : Rect{0, 0, 1, 1};
            // Mirrors the picture by walking its rectangle backwards: x 0.25 with width 0.5
            // becomes x 0.75 with width -0.5. The quad itself stays in place.
            if (sr->flipX()) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
            if (sr->flipY()) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
            tex = s ? TextureFor(s->texture()) : _white;
            // Puts the pivot at the object's origin: a sprite 2 wide with a pivot of 0.5 runs from
            // -1 to 1.
            const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
            const Color c = Mul(sr->color(), m ? m->color() : Color::White());
            PushQuad(_dyn, W({x0, y0, 0}), W({x0, y0 + size.y, 0}), W({x0 + size.x, y0 + size.y, 0}),
                     W({x0 + size.x, y0, 0}), {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()},
                     {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, c, c, c, c);
            break;
        }
        case RendererKind::Particles: {
            auto* ps = static_cast<ParticleSystem*>(r);
            tex = m && m->mainTexture() ? TextureId(m->mainTexture()) : _dot;
            const Color tint = m ? m->color() : Color::White();
            for (const Particle& p : ps->particles()) {
                const Vector3 c = ps->WorldPosition(p);
                // Half the size along the camera's right and up, so each particle faces the view
                // whatever the system's own rotation.
                const Vector3 rx = v.right * (p.size * 0.5f), uy = v.up * (p.size * 0.5f);
                const Color col = Mul(p.color, tint);
                PushQuad(_dyn, c - rx - uy, c - rx + uy, c + rx + uy, c + rx - uy, {0, 0}, {0, 1}, {1, 1},
                         {1, 0}, col, col, col, col);
            }
            break;
        }
        case RendererKind::Text: {
            auto* wt = static_cast<WorldText*>(r);
            const Font* f = wt->font();
            if (!f) return;
            // Layout runs in font-size units, so atlas measures are scaled down by this factor;
            // characterSize is applied afterwards, when the corners are placed in the object's
            // space.
            const float scale = wt->fontSize() / Font::kAtlasPixelSize;
            const float cs = wt->characterSize();
            const float lineH = f->LineHeight(wt->fontSize());
            float penY = 0;
            // Colour tags are resolved into one colour per character.
            for (const WorldTextLine& line : wt->Lines()) {
                const float w = f->MeasureLine(line.text, wt->fontSize());
                float penX = wt->anchor() == WorldTextAnchor::Left    ? 0.f
                             : wt->anchor() == WorldTextAnchor::Right ? -w
                                                                      : -w * 0.5f;
                // Two counters, because i moves by bytes, advanced by DecodeUtf8, while k moves by
                // characters: an accented letter of two bytes still uses one colour. Characters
                // beyond the colour list take the text's own colour.
                size_t i = 0, k = 0;
                while (i < line.text.size()) {
                    const uint32_t cp = DecodeUtf8(line.text, i);
                    const Color c = k < line.colors.size() ? line.colors[k] : wt->color();
                    ++k;
                    const GlyphInfo& g = f->Glyph(cp);
                    const Vector2 mn = Vector2{penX, penY} + g.offset * scale;
                    const Vector2 mx = mn + g.size * scale;
                    // Spaces and fully clear characters make no quad but still move the pen.
                    if (g.size.x > 0 && g.size.y > 0 && c.a > 0.f) {
                        PushQuad(_dyn, W({mn.x * cs, mn.y * cs, 0}), W({mn.x * cs, mx.y * cs, 0}),
                                 W({mx.x * cs, mx.y * cs, 0}), W({mx.x * cs, mn.y * cs, 0}),
                                 {g.uvMin.x, g.uvMin.y}, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y},
                                 {g.uvMax.x, g.uvMin.y}, c, c, c, c);
                    }
                    penX += g.advance * scale;
                }
                // Local y points up, so the next line lies lower.
                penY -= lineH;
            }
            tex = FontTexture(f);  // after layout: glyphs may have grown the atlas
            texMode = 1;
            break;
        }
        default:
            return;
    }
    FlushDynamic(v.viewProj, tex, texMode, true, true, true);
}

// Collects the frame's UI from the source, if one is set, and turns it into vertices and batches.
// Clearing _uiUploaded makes the next DrawUI send them; without that it would draw last frame's
// buffer.
void GlRenderer::BuildUI() {
    _drawList.Clear();
    if (_uiSource) _uiSource(_drawList);
    _ui.Build(_drawList);
    _uiUploaded = false;
    _stats.uiVertices = int(_ui.vertices().size());
}

// Draws the batches of one kind, world-space or screen, from the vertices BuildUI made. Render
// calls it for each kind in turn; whichever call comes first with something to draw uploads for
// both.
void GlRenderer::DrawUI(const View* world, int width, int height, bool worldSpace) {
    const auto& verts = _ui.vertices();
    if (verts.empty() || (worldSpace && !world)) return;
    static_assert(sizeof(UIVertex) == sizeof(DynVertex), "UI vertices upload as they are");
    // The frame's UI goes up once; each batch then draws its range of it.
    if (!_uiUploaded) {
        glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(UIVertex)), verts.data(), GL_STREAM_DRAW);
        _uiUploaded = true;
    }
    // On screen, one unit is one pixel with the origin at the bottom left. The deep z range keeps
    // panels that are moved or tilted in depth from being clipped.
    const Matrix4 matrix =
        worldSpace ? world->viewProj : glm::ortho(0.f, float(width), 0.f, float(height), -10000.f, 10000.f);
    Use(_dynamic);
    glUniform2f(_dynamic.Uniform("uFog"), 0.f, 0.f);
    glUniformMatrix4fv(_dynamic.Uniform("uMatrix"), 1, GL_FALSE, &matrix[0][0]);
    glUniform1i(_dynamic.Uniform("uTex"), 0);
    const int texModeAt = _dynamic.Uniform("uTexMode");
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (worldSpace) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    // Depth is not written, so later batches lie over earlier ones at the same depth; the batch
    // order decides what is on top.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_uiVao);
    // No real mode is -1, so the first batch always sets the uniform; after that it is sent only
    // on a change between font and picture.
    int texMode = -1;
    for (const UIBatch& b : _ui.batches()) {
        if (b.worldSpace != worldSpace || b.vertexCount == 0) continue;
        const int mode = b.font ? 1 : 0;
        if (mode != texMode) glUniform1i(texModeAt, texMode = mode);
        glBindTexture(GL_TEXTURE_2D, b.font ? FontTexture(b.font) : TextureFor(b.texture));
        glDrawArrays(GL_TRIANGLES, GLint(b.firstVertex), GLsizei(b.vertexCount));
        ++_stats.drawCalls;
    }
    glDepthMask(GL_TRUE);
}

// Reads the lower left width by height pixels of the bound framebuffer, four bytes each. False for
// an empty size or a GL error, and rgba is then left untouched.
bool GlRenderer::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const {
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> raw(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    const size_t row = size_t(width) * 4;
    // GL delivers the bottom row first and the result wants the top row first, so rows are copied
    // in reverse: with a height of 3, row 0 comes from raw row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.begin() + std::ptrdiff_t(size_t(height - 1 - y) * row), row,
                    rgba.begin() + std::ptrdiff_t(size_t(y) * row));
    return true;
}

}  // namespace eng
