/*
 * Turns a pair of GLSL sources into one linked program and looks up its uniforms by name. Build
 * compiles both stages through Compile, fixes the attribute slots and links; on failure the reason
 * lands in the error string and no program is kept. Uniform needs a successful Build first and
 * asks the driver once per name.
 */
#include "engine/render/windowed/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

namespace eng {
namespace {
// Passes the length explicitly because a string_view need not end in a null. Returns 0 on failure.
GLuint Compile(GLenum type, std::string_view src, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* p = src.data();
    const GLint len = GLint(src.size());
    glShaderSource(s, 1, &p, &len);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

bool GlProgram::Build(std::string_view vertex, std::string_view fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    // Slot bindings take effect at link time, so they must come before it.
    glBindAttribLocation(_id, 0, "aPos");
    glBindAttribLocation(_id, 1, "aNormal");
    glBindAttribLocation(_id, 2, "aUv");
    glBindAttribLocation(_id, 3, "aColor");
    glLinkProgram(_id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(_id);
        _id = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

int GlProgram::Uniform(const char* name) {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    const int loc = glGetUniformLocation(_id, name);
    // A -1 is cached too, so an absent uniform is also asked for once.
    _uniforms.emplace(name, loc);
    return loc;
}

}  // namespace eng
