#pragma once
// A designer table that copies a mesh and rearranges its four texture-coordinate channels.
// The generated mesh belongs to the generator and goes with it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace cafe {

class UVGenerator {
public:
    enum class Coord : int32_t { First = 0, Second = 1, Third = 2, Fourth = 3, None = 4 };

    UVGenerator() = default;
    UVGenerator(const UVGenerator&) = delete;
    UVGenerator& operator=(const UVGenerator&) = delete;
    ~UVGenerator();

    eng::Mesh* Source() const { return source.Get(); }
    void SetSource(eng::Mesh* m) { source = m; }
    Coord First() const { return first; }
    void SetFirst(Coord c) { first = c; }
    Coord Second() const { return second; }
    void SetSecond(Coord c) { second = c; }
    Coord Third() const { return third; }
    void SetThird(Coord c) { third = c; }
    Coord Fourth() const { return fourth; }
    void SetFourth(Coord c) { fourth = c; }

    // The channel read by the last Generate; empty for None or any other value.
    static const std::vector<eng::Vector2>& GetCoords(Coord coord);
    // Builds or refreshes the generator's own mesh; without a source the current mesh (null at first).
    eng::Mesh* Generate();

private:
    eng::Ref<eng::Mesh> source;
    Coord first = Coord::Second;
    Coord second = Coord::None;
    Coord third = Coord::None;
    Coord fourth = Coord::None;
    eng::Ref<eng::Mesh> mesh;
};

}  // namespace cafe
