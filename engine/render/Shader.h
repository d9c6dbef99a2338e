#pragma once
// A shader is a lighting model plus the named properties it reads, with their defaults. The
// built-in set covers the game: lit toon, unlit, liquid stream, blender liquid, fill, sprite,
// default and grey-scale UI, outline, the two placement ghosts and the skybox. Property names map
// to process-wide ids once (`PropertyToID`), so hot paths never hash strings.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class ShaderModel {
    Lit = 0,           // directional light + ambient, banded (toon)
    Unlit = 1,         // colour x texture
    LiquidStream = 2,  // unlit stream cut by _LiquidState / _FlowAmount
    Fill = 3,          // unlit, cut above _FillAmount in object height
    Sprite = 4,        // unlit, alpha blended, vertex colour
    UI = 5,
    UIGrayScale = 6,
    Outline = 7,
    Skybox = 8,
};

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Texture = 3 };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue{0};  // colours and vectors; x for floats
};

class Shader {
public:
    // A built-in shader by name ("Cafe/ToonLit", "Cafe/Unlit", ...); null when unknown.
    static const Shader* Find(std::string_view name);
    // The lit toon shader, used when a material has none.
    static const Shader* Default();
    static std::vector<const Shader*> All();

    // The id of a property name, the same for the whole process; ids start at 0.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& name() const { return _name; }
    ShaderModel model() const { return _model; }
    // Alpha blended and drawn back to front after the opaque pass.
    bool transparent() const { return _transparent; }
    // 2000 opaque, 3000 transparent.
    int renderQueue() const { return _transparent ? 3000 : 2000; }
    const std::vector<ShaderProperty>& properties() const { return _properties; }
    const ShaderProperty* FindProperty(int id) const;

    Shader(std::string name, ShaderModel model, bool transparent, std::vector<ShaderProperty> props);

private:
    std::string _name;
    ShaderModel _model;
    bool _transparent;
    std::vector<ShaderProperty> _properties;
    std::vector<int> _ids;
};

}  // namespace eng
