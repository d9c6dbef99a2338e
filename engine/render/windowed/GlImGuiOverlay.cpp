/*
 * Draws Dear ImGui's finished frame with OpenGL, in test builds only. The first Draw that has
 * something to show builds the shader, font texture and buffers; later ones reuse them and stream
 * each command list's vertices and indices before issuing its commands. It needs a current GL
 * context, and ImGui must have rendered its frame beforehand.
 */
#include "engine/render/windowed/GlImGuiOverlay.h"

#ifdef CAFE_TEST_BUILD
#include <epoxy/gl.h>
#include <imgui.h>

#include <cstdint>
#include <string>

#include "engine/render/windowed/GlProgram.h"

namespace eng {

namespace {

constexpr const char* kVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

constexpr const char* kFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";

}  // namespace

// `ok` turns true only after all the GL objects below exist, and both Draw and the destructor go
// by it.
struct GlImGuiOverlay::Gl {
    GlProgram program;
    bool ok = false;
    GLuint vao = 0, vbo = 0, ibo = 0, font = 0;
};

GlImGuiOverlay::GlImGuiOverlay() : _gl(std::make_unique<Gl>()) {}

GlImGuiOverlay::~GlImGuiOverlay() {
    // Without a successful first Draw there is nothing to delete, and no GL call is made.
    // Otherwise the context must still be current here.
    if (!_gl->ok) return;
    glDeleteTextures(1, &_gl->font);
    glDeleteBuffers(1, &_gl->vbo);
    glDeleteBuffers(1, &_gl->ibo);
    glDeleteVertexArrays(1, &_gl->vao);
}

void GlImGuiOverlay::Draw(int width, int height) {
    if (!ImGui::GetCurrentContext()) return;
    const int frame = ImGui::GetFrameCount();
    ImDrawData* data = ImGui::GetDrawData();
    // The frame number stops one ImGui frame from being drawn twice. It is recorded before the
    // shader is built, so a failed build is tried again on the next ImGui frame.
    if (!data || !data->Valid || frame == _lastFrame || data->CmdListsCount == 0) return;
    _lastFrame = frame;
    Gl& g = *_gl;
    if (!g.ok) {
        std::string error;
        if (!g.program.Build(kVs, kFs, error)) return;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        glGenTextures(1, &g.font);
        glBindTexture(GL_TEXTURE_2D, g.font);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        // Must be bound before the attribute pointers are set, since each pointer records the
        // buffer bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), (void*)offsetof(ImDrawVert, pos));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), (void*)offsetof(ImDrawVert, uv));
        // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), (void*)offsetof(ImDrawVert, col));
        glBindVertexArray(0);
        g.ok = true;
    }
    // The debug UI lays out in screen pixels from the top left.
    const float sx = data->DisplaySize.x > 0 ? float(width) / data->DisplaySize.x : 1.f;
    // ImGui's display size can differ from the framebuffer's. These factors scale the clip
    // rectangles alone; the vertices are stretched by the projection.
    const float sy = data->DisplaySize.y > 0 ? float(height) / data->DisplaySize.y : 1.f;
    const float L = data->DisplayPos.x, R = L + data->DisplaySize.x;
    const float T = data->DisplayPos.y, B = T + data->DisplaySize.y;
    // Column-major, with y flipped. For an 800 x 600 display at the origin, (0, 0) maps to (-1, 1)
    // and (800, 600) to (1, -1).
    const float proj[16] = {2.f / (R - L), 0, 0, 0, 0, 2.f / (T - B), 0, 0, 0, 0, -1, 0,
                            (R + L) / (L - R), (T + B) / (B - T), 0, 1};
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    g.program.Use();
    glUniformMatrix4fv(g.program.Uniform("uProj"), 1, GL_FALSE, proj);
    glUniform1i(g.program.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.font);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // The index buffer binding belongs to the vertex array, so it comes after the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list->VtxBuffer.Size * sizeof(ImDrawVert)), list->VtxBuffer.Data,
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Commands that carry a callback are skipped and the callback is not run.
            if (cmd.UserCallback) continue;
            const float x0 = (cmd.ClipRect.x - L) * sx, y0 = (cmd.ClipRect.y - T) * sy;
            const float x1 = (cmd.ClipRect.z - L) * sx, y1 = (cmd.ClipRect.w - T) * sy;
            // An empty rectangle shows nothing, and glScissor rejects negative sizes.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL counts scissor rows from the bottom. At height 600, a clip from y 40 to 100
            // becomes origin 500 with height 60.
            glScissor(GLint(x0), GLint(float(height) - y1), GLsizei(x1 - x0), GLsizei(y1 - y0));
            // IdxOffset counts indices while GL wants a byte offset, hence the multiplication. The
            // index type follows however wide ImDrawIdx was built.
            glDrawElements(GL_TRIANGLES, GLsizei(cmd.ElemCount), sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           (void*)(intptr_t)(cmd.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    // Left on, the last command's rectangle would also cut later draws and clears. Blending stays
    // on, and culling and depth testing stay off, after this returns.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace eng
#endif
