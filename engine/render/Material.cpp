/*
 * Stores a material's property values in two flat lists keyed by integer property id: one of
 * four-component values shared by floats, colours and vectors, one of texture slots with offset
 * and scale. The name overloads turn the name into an id with `Shader::PropertyToID` and then use
 * the same storage. Value reads fall back from the material to the shader's declared default and
 * then to zero; texture reads look only at the slots. Value, texture and shader setters raise
 * `_version`, so a holder can compare numbers to notice a change.
 */
#include "engine/render/Material.h"

#include <memory>

#include "engine/render/RenderAssets.h"
#include "engine/render/RenderLog.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {
Vector4 FromColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
// Decides the texture name only. Sprites count here but not in `mainColorId`, so a sprite material
// tints through "_BaseColor" yet samples "_MainTex".
bool UsesUiNames(const Shader* s) {
    return s->model() == ShaderModel::UI || s->model() == ShaderModel::UIGrayScale ||
           s->model() == ShaderModel::Sprite;
}
}  // namespace

// `_shader` is given a fallback here and in `SetShader`, because the other methods dereference it
// without a null check.
Material::Material(const Shader* shader, std::string name)
    : _name(std::move(name)), _shader(shader ? shader : Shader::Default()) {}

// `_version` is left out of the list on purpose of nothing but its initialiser: the copy counts
// its own changes from 0, so versions of two materials cannot be compared with each other.
Material::Material(const Material& o)
    : Object(o),
      IColorTarget(o),
      _name(o._name),
      _shader(o._shader),
      _renderQueue(o._renderQueue),
      _values(o._values),
      _textures(o._textures) {}

Material* Material::Create(const Shader* shader, std::string name) {
    return RenderAssets::Adopt(std::make_unique<Material>(shader, std::move(name)));
}

// A name that `Shader::Find` answers with null ends up on the default shader through the
// constructor.
Material* Material::Create(std::string_view shaderName, std::string name) {
    return Create(Shader::Find(shaderName), std::move(name));
}

Material* Material::CreateCopy(const Material* source) {
    if (!IsAlive(source)) return nullptr;
    auto copy = std::make_unique<Material>(*source);
    copy->_name = source->_name + " (Instance)";
    return RenderAssets::Adopt(std::move(copy));
}

void Material::DestroyNow() {
    MarkDestroyed();
}

// Stored values and textures stay in place. Those the new shader does not declare remain readable,
// and ids never set here now take the new shader's defaults.
void Material::SetShader(const Shader* shader) {
    _shader = shader ? shader : Shader::Default();
    ++_version;
}

// Any negative override, not just -1, defers to the shader; 0 is a real queue.
int Material::renderQueue() const {
    return _renderQueue >= 0 ? _renderQueue : _shader->renderQueue();
}

// A linear search. The pointer holds only until `_values` next grows or is replaced.
Material::Value* Material::FindValue(int id) {
    for (auto& v : _values)
        if (v.id == id) return &v;
    return nullptr;
}
const Material::Value* Material::FindValue(int id) const {
    for (auto& v : _values)
        if (v.id == id) return &v;
    return nullptr;
}
const Material::TextureSlot* Material::FindSlot(int id) const {
    for (auto& t : _textures)
        if (t.id == id) return &t;
    return nullptr;
}
// Finds or creates. A new slot starts with no texture, offset (0, 0) and scale (1, 1), so setting
// only an offset leaves the tiling neutral. Use the returned reference at once, since adding
// another slot may move the list.
Material::TextureSlot& Material::Slot(int id) {
    for (auto& t : _textures)
        if (t.id == id) return t;
    _textures.push_back({id, nullptr, {0, 0}, {1, 1}});
    return _textures.back();
}

bool Material::HasProperty(int id) const {
    return _shader->FindProperty(id) || FindValue(id) || FindSlot(id);
}
bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

// The one writer for floats, colours and vectors. They share an entry per id, so the last call
// wins whatever its type. A negative id is dropped without raising the version.
void Material::SetValue(int id, Vector4 v) {
    if (id < 0) return;
    if (Value* x = FindValue(id)) {
        x->v = v;
    } else {
        _values.push_back({id, v});
    }
    ++_version;
    if (RenderLog::recording())
        RenderLog::Record(RenderLog::Kind::PropertySet, GetInstanceID(), Shader::PropertyName(id), v);
}

// The order matters: a value set here hides the shader's default, even when it was set to zero.
Vector4 Material::ValueOrDefault(int id) const {
    if (const Value* v = FindValue(id)) return v->v;
    if (const ShaderProperty* p = _shader->FindProperty(id)) return p->defaultValue;
    return Vector4{0};
}

// A float lives in x with the rest cleared: after `SetFloat(id, 0.5f)`, `GetVector(id)` gives
// (0.5, 0, 0, 0).
void Material::SetFloat(int id, float v) {
    SetValue(id, {v, 0, 0, 0});
}
void Material::SetFloat(std::string_view n, float v) {
    SetFloat(Shader::PropertyToID(n), v);
}
float Material::GetFloat(int id) const {
    return ValueOrDefault(id).x;
}
float Material::GetFloat(std::string_view n) const {
    return GetFloat(Shader::PropertyToID(n));
}
void Material::SetColor(int id, Color c) {
    SetValue(id, FromColor(c));
}
void Material::SetColor(std::string_view n, Color c) {
    SetColor(Shader::PropertyToID(n), c);
}
Color Material::GetColor(int id) const {
    return ToColor(ValueOrDefault(id));
}
Color Material::GetColor(std::string_view n) const {
    return GetColor(Shader::PropertyToID(n));
}
void Material::SetVector(int id, Vector4 v) {
    SetValue(id, v);
}
void Material::SetVector(std::string_view n, Vector4 v) {
    SetVector(Shader::PropertyToID(n), v);
}
Vector4 Material::GetVector(int id) const {
    return ValueOrDefault(id);
}
Vector4 Material::GetVector(std::string_view n) const {
    return GetVector(Shader::PropertyToID(n));
}

// A null texture empties the slot but keeps it, so its offset and scale survive and `HasProperty`
// still answers true. The log gets the texture's instance id in x, or 0 for null.
void Material::SetTexture(int id, Texture2D* t) {
    if (id < 0) return;
    Slot(id).texture = t;
    ++_version;
    if (RenderLog::recording())
        RenderLog::Record(RenderLog::Kind::PropertySet, GetInstanceID(), Shader::PropertyName(id),
                          {t ? float(t->GetInstanceID()) : 0.f, 0, 0, 0});
}
void Material::SetTexture(std::string_view n, Texture2D* t) {
    SetTexture(Shader::PropertyToID(n), t);
}
Texture2D* Material::GetTexture(int id) const {
    const TextureSlot* s = FindSlot(id);
    return s ? s->texture.Get() : nullptr;
}
Texture2D* Material::GetTexture(std::string_view n) const {
    return GetTexture(Shader::PropertyToID(n));
}

void Material::SetTextureOffset(std::string_view n, Vector2 o) {
    Slot(Shader::PropertyToID(n)).offset = o;
    ++_version;
}
// Reads go through `FindSlot` rather than `Slot`, so asking never creates an entry that
// `HasProperty` would then report.
Vector2 Material::GetTextureOffset(std::string_view n) const {
    const TextureSlot* s = FindSlot(Shader::PropertyToID(n));
    return s ? s->offset : Vector2{0};
}
void Material::SetTextureScale(std::string_view n, Vector2 sc) {
    Slot(Shader::PropertyToID(n)).scale = sc;
    ++_version;
}
Vector2 Material::GetTextureScale(std::string_view n) const {
    const TextureSlot* s = FindSlot(Shader::PropertyToID(n));
    return s ? s->scale : Vector2{1};
}

// The ids are looked up once, on the first call, and kept for the process.
int Material::mainColorId() const {
    static const int base = Shader::PropertyToID("_BaseColor"), ui = Shader::PropertyToID("_Color");
    if (_shader->model() == ShaderModel::UI || _shader->model() == ShaderModel::UIGrayScale) return ui;
    return base;
}
int Material::mainTextureId() const {
    static const int base = Shader::PropertyToID("_BaseMap"), tex = Shader::PropertyToID("_MainTex");
    return UsesUiNames(_shader) ? tex : base;
}

Color Material::color() const {
    return GetColor(mainColorId());
}
void Material::SetMainColor(Color c) {
    SetColor(mainColorId(), c);
}
Texture2D* Material::mainTexture() const {
    return GetTexture(mainTextureId());
}
void Material::SetMainTexture(Texture2D* t) {
    SetTexture(mainTextureId(), t);
}
Vector2 Material::mainTextureOffset() const {
    const TextureSlot* s = FindSlot(mainTextureId());
    return s ? s->offset : Vector2{0};
}
void Material::SetMainTextureOffset(Vector2 o) {
    Slot(mainTextureId()).offset = o;
    ++_version;
}
Vector2 Material::mainTextureScale() const {
    const TextureSlot* s = FindSlot(mainTextureId());
    return s ? s->scale : Vector2{1};
}
void Material::SetMainTextureScale(Vector2 sc) {
    Slot(mainTextureId()).scale = sc;
    ++_version;
}

// Replaces both lists whole: a property set only on this material is lost, not merged. Name,
// shader and render queue stay.
void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    _values = other._values;
    _textures = other._textures;
    ++_version;
}

}  // namespace eng
