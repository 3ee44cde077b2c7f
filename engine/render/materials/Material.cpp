/*
 * Keeps a shader together with the property values, keywords and queue chosen for it. Lookups try
 * the material's own values first and then the shader's defaults; the draw's properties and the
 * globals join in only through FindProperty, when something is drawn.
 */
#include "engine/render/materials/Material.h"

#include "engine/assets/Content.h"
#include "engine/render/textures/Texture.h"

namespace engine {
namespace {

const PropertyId ColorId("_Color"), MainTexId("_MainTex");

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::_shader).Required();
    type.Field("properties", &Material::_properties);
    type.Field("keywords", &Material::_keywords);
    type.Field("queue", &Material::_queue);
}

Material* Material::Default() {
    static Ref<Material> material;
    // The lookup repeats on each call until it succeeds, so an early call may answer null without
    // spoiling later ones.
    if (!material) material = Content::Find<Material>("materials/sprite");
    return material;
}

Material::Material(Shader* shader) : _shader(shader) {
    if (shader) SetName(shader->Name());
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>(_shader);
    copy->SetName(Name());
    copy->CopyPropertiesFrom(*this);
    return copy;
}

// The shader is not copied: this material keeps its own, and Copy passes it to the constructor
// instead.
void Material::CopyPropertiesFrom(const Material& other) {
    _properties = other._properties;
    _keywords = other._keywords;
    _queue = other._queue;
}

int Material::Queue() const {
    if (_queue != RenderQueue::FromShader) return _queue;
    return _shader ? _shader->Queue() : RenderQueue::Geometry;
}

Color Material::GetColor() const {
    // Without this check a missing color would come out as four zeros, which is transparent black.
    return HasProperty(ColorId) ? GetColor(ColorId) : Color::White;
}

void Material::SetColor(Color color) {
    SetColor(ColorId, color);
}

Texture* Material::MainTexture() const {
    return GetTexture(MainTexId);
}

void Material::SetMainTexture(Texture* texture) {
    SetTexture(MainTexId, texture);
}

Color Material::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(PropertyId id) const {
    const PropertyBlock::Entry* entry = Find(id);
    return entry ? entry->Numbers : Vec4();
}

void Material::SetKeywords(std::vector<std::string> keywords) {
    _keywords = std::move(keywords);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

// Enabling a word twice stores it once, while disabling removes every copy, including repeats that
// came in through SetKeywords. New words go to the end, and their order matters when a program is
// looked up.
void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (!enabled) {
        std::erase(_keywords, keyword);
    } else if (!IsKeywordEnabled(keyword)) {
        _keywords.emplace_back(keyword);
    }
}

const PropertyBlock::Entry* Material::Find(PropertyId id) const {
    const PropertyBlock::Entry* entry = _properties.Find(id);
    // Without a shader there are no defaults to ask, so the answer is then null for a value not
    // set here.
    return entry || !_shader ? entry : _shader->Defaults().Find(id);
}

}  // namespace engine
