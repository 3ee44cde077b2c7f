#pragma once

#include "engine/render/materials/RenderState.h"
#include "engine/render/materials/Shader.h"

namespace engine {

/// A shader with values for it.
///
///     {"type": "Material", "shader": "shaders/particle", "properties": {"_MainTex": "textures/spark"}, "keywords": []}
///
/// Ready ones: materials/sprite (alpha blended: vertex colour x "_Color" x texture), materials/additive,
/// materials/toon (creatures), materials/prop, materials/unlit.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);
    /// materials/sprite: what is drawn with when nothing else is given. Null without content.
    static Material* Default();

    Material() = default;
    explicit Material(Shader* shader);
    /// An independent material of the same name.
    std::unique_ptr<Material> Copy() const;
    /// Takes the other's values and keywords, but not its shader.
    void CopyPropertiesFrom(const Material& other);

    Shader* GetShader() const { return _shader; }
    /// The values stay.
    void SetShader(Shader* shader) { _shader = shader; }
    /// The shader's own, unless one was set.
    int Queue() const;
    /// `RenderQueue::FromShader` takes the shader's again.
    void SetQueue(int queue) { _queue = queue; }

    /// "_Color", white when unset, and "_MainTex".
    Color GetColor() const;
    void SetColor(Color color);
    Texture* MainTexture() const;
    void SetMainTexture(Texture* texture);

    /// What the material does not set reads as the shader's default, or zero.
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return RoundToInt(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const { return _properties.GetTexture(id); }
    void SetFloat(PropertyId id, float value) { _properties.SetFloat(id, value); }
    void SetInt(PropertyId id, int value) { _properties.SetInt(id, value); }
    void SetColor(PropertyId id, Color value) { _properties.SetColor(id, value); }
    void SetVector(PropertyId id, Vec4 value) { _properties.SetVector(id, value); }
    void SetTexture(PropertyId id, Texture* texture) { _properties.SetTexture(id, texture); }
    const PropertyBlock& Properties() const { return _properties; }

    /// Each is a #define in the shader.
    const std::vector<std::string>& Keywords() const { return _keywords; }
    void SetKeywords(std::vector<std::string> keywords);
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

private:
    const PropertyBlock::Entry* Find(PropertyId id) const;

    Ref<Shader> _shader;
    PropertyBlock _properties;
    std::vector<std::string> _keywords;
    int _queue = RenderQueue::FromShader;
};

}  // namespace engine
