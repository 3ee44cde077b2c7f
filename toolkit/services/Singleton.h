#pragma once

#include "engine/assets/Content.h"
#include "engine/scene/Scenes.h"

namespace toolkit {

/// Where a service comes from. A service states it as
/// `static constexpr toolkit::SingletonOptionsAttribute Options{"GAME", true};`.
struct SingletonOptionsAttribute {
    /// The template is the resource "Prefabs/[NAME]". Empty means the class's name.
    std::string_view Name;
    bool IsPrefab = false;
};

/// The base of a service: a component of which one lives at a time. A later duplicate destroys its own node.
template <class T>
class Singleton : public engine::Component {
public:
    static constexpr SingletonOptionsAttribute Options{};

    /// Finds, loads, copies or creates the service when there is none. Throws when its template is missing.
    static T& Instance() {
        if (!_instance) Provide();
        return static_cast<T&>(*_instance);
    }
    /// Never creates one: ask this first in code that may run while a scene is torn down.
    static bool HasInstance() { return _instance != nullptr; }

    bool IsNotTheSingletonInstance() const { return _instance && _instance != this; }

    /// The resource that holds the template, when `Options.IsPrefab`.
    static std::string TemplateResource() {
        const std::string_view name = T::Options.Name.empty() ? engine::TypeName<T>() : T::Options.Name;
        return "Prefabs/[" + engine::ToUpper(name) + "]";
    }
    /// A service made from a template is loaded by the name of its resource, which the packer checks.
    static engine::NamedFile LoadedByName() { return {.Resource = T::Options.IsPrefab ? TemplateResource() : ""}; }

protected:
    virtual bool UseDontDestroyOnLoad() const { return false; }
    /// The stored template itself serves, and is never copied.
    virtual bool DontInstantiate() const { return false; }
    /// The service's start-up, once for each registered instance.
    virtual void OnAwake() {}

    /// An override calls this first.
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    void OnCreate() final {
        if (IsNotTheSingletonInstance()) return GetNode().DestroyNow();
        if (_instance) return;
        _instance = this;
        if (UseDontDestroyOnLoad() && !DontInstantiate()) engine::Scenes::DontDestroyOnLoad(GetNode());
        OnAwake();
    }

    static void Provide() {
        if (Singleton* placed = engine::Scenes::FindComponent<T>()) return placed->OnCreate();

        if (!T::Options.IsPrefab) {
            engine::Node::Create("[" + engine::ToUpper(TemplateResource()) + "]").AddComponent<T>();
            return;
        }
        Singleton& stored = engine::Content::Load<T>();
        if (stored.DontInstantiate()) return stored.OnCreate();
        _instance = engine::Instantiate(stored);
    }

    static inline engine::Ref<Singleton> _instance;
};

}  // namespace toolkit
