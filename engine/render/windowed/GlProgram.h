#pragma once
// A linked GLSL program with cached uniform locations.
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with the compiler's log in `error`) when either stage or the link fails.
    bool Build(std::string_view vertex, std::string_view fragment, std::string& error);
    void Use() const;
    // -1 for uniforms the driver optimised away.
    int Uniform(const char* name);
    unsigned id() const { return _id; }

private:
    unsigned _id = 0;
    std::unordered_map<std::string, int> _uniforms;
};

}  // namespace eng
