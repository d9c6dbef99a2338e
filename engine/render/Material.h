#pragma once
// A shader with values for its named properties: colours, floats, vectors and textures with a
// UV offset and scale each. Renderers share materials; a copy (`CreateCopy`) is independent and
// is what a renderer hands out as its own instance. Properties the shader does not declare can
// still be set and read back (scripts may talk to shaders written later).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorTarget.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Shader;
class Texture2D;

class Material : public Object, public IColorTarget {
public:
    // Null shader means the default lit one.
    static Material* Create(const Shader* shader = nullptr, std::string name = "New Material");
    static Material* Create(std::string_view shaderName, std::string name);
    // Same shader and values; the name gets " (Instance)". Null for a dead source.
    static Material* CreateCopy(const Material* source);

    Material(const Shader* shader, std::string name);
    Material(const Material& other);

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    const Shader* shader() const { return _shader; }
    void SetShader(const Shader* shader);
    // -1 uses the shader's queue; 3000 and above draw transparent, back to front.
    int renderQueue() const;
    void SetRenderQueue(int q) { _renderQueue = q; }
    bool transparent() const { return renderQueue() >= 3000; }

    // Declared by the shader or set on this material.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    void SetFloat(int id, float v);
    void SetFloat(std::string_view name, float v);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetColor(int id, Color c);
    void SetColor(std::string_view name, Color c);
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    void SetVector(int id, Vector4 v);
    void SetVector(std::string_view name, Vector4 v);
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(int id, Texture2D* t);
    void SetTexture(std::string_view name, Texture2D* t);
    Texture2D* GetTexture(int id) const;
    Texture2D* GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;  // (1, 1) until set

    // The main colour ("_BaseColor", or "_Color" for UI shaders) and main texture ("_BaseMap",
    // or "_MainTex" for sprite and UI shaders).
    Color color() const;
    void SetMainColor(Color c);
    Texture2D* mainTexture() const;
    void SetMainTexture(Texture2D* t);
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(Vector2 o);
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(Vector2 s);
    int mainColorId() const;
    int mainTextureId() const;

    // Copies every value (not the shader) from another material.
    void CopyPropertiesFrom(const Material& other);

    Color GetTweenColor() const override { return color(); }
    void SetTweenColor(Color c) override { SetMainColor(c); }

    // Bumped by every change.
    uint32_t version() const { return _version; }

    struct Value {
        int id;
        Vector4 v;
    };
    struct TextureSlot {
        int id;
        Ref<Texture2D> texture;
        Vector2 offset{0};
        Vector2 scale{1};
    };
    const std::vector<Value>& values() const { return _values; }
    const std::vector<TextureSlot>& textures() const { return _textures; }

protected:
    void DestroyNow() override;

private:
    Value* FindValue(int id);
    const Value* FindValue(int id) const;
    TextureSlot& Slot(int id);
    const TextureSlot* FindSlot(int id) const;
    void SetValue(int id, Vector4 v);
    Vector4 ValueOrDefault(int id) const;

    std::string _name;
    const Shader* _shader;
    int _renderQueue = -1;
    std::vector<Value> _values;
    std::vector<TextureSlot> _textures;
    uint32_t _version = 0;
};

}  // namespace eng
