#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Object;

/// Names one object for ever: serials are never reused, and grow in order of creation. Serial 0 is nobody.
struct ObjectId {
    std::uint32_t Slot = 0;
    std::uint32_t Serial = 0;

    bool IsAlive() const { return Serial != 0 && _slots[Slot].Serial == Serial; }
    /// Null when dead.
    Object* Find() const { return IsAlive() ? _slots[Slot].Target : nullptr; }

private:
    friend class Object;
    struct Entry {
        Object* Target;
        std::uint32_t Serial;
    };
    static inline Entry* _slots = nullptr;
};

/// Anything that a `Ref` can point at or an `Event` can call: nodes, components, assets, and plain classes that
/// need to be held weakly. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    int GetInstanceID() const { return static_cast<int>(_id.Serial); }
    /// A destroyed node or component stays in memory until the frame is over.
    bool IsDestroyed() const { return !_id.IsAlive(); }
    /// How an error names where it happened, such as "GameCharacterFX on Room/Ant"; empty where there is no name.
    virtual std::string LogName() const { return {}; }
    /// Grows whenever an object is destroyed: while it stands still, every id that was alive still is.
    static std::uint64_t Retirements() { return _retirements; }

protected:
    /// Turns every `Ref` to this object false.
    void Retire();

private:
    static inline std::uint64_t _retirements = 0;

    ObjectId _id;
};

}  // namespace engine
