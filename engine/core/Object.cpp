/*
 * Each object takes a slot in a shared table and a fresh serial, and an id is alive while both
 * still match. Retiring clears the entry and frees the slot for a later object.
 */
#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

namespace {

// The tables are never freed, because objects with static storage may outlive any other static.
std::vector<std::uint32_t>& FreeSlots() {
    static auto& slots = *new std::vector<std::uint32_t>;
    return slots;
}

}  // namespace

Object::Object() {
    static auto& entries = *new std::vector<ObjectId::Entry>;
    static std::uint32_t lastSerial = 0;

    if (FreeSlots().empty()) {
        FreeSlots().push_back(static_cast<std::uint32_t>(entries.size()));
        entries.emplace_back();
        // Growing the vector may move its entries, so the pointer that ids read through is
        // renewed.
        ObjectId::_slots = entries.data();
    }
    _id.Slot = FreeSlots().back();
    _id.Serial = ++lastSerial;
    FreeSlots().pop_back();
    entries[_id.Slot] = {this, _id.Serial};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Retire may run before the destructor calls it again; a second pass would free the slot
    // twice.
    if (IsDestroyed()) return;
    ++_retirements;
    ObjectId::_slots[_id.Slot] = {};
    FreeSlots().push_back(_id.Slot);
}

void RefBase::Redirect(Object& twin) {
    // Keeps the offset of the part within its object, so the current target must be alive for Find
    // to give its address.
    const std::ptrdiff_t part = static_cast<char*>(_target) - reinterpret_cast<char*>(_id.Find());
    _target = reinterpret_cast<char*>(&twin) + part;
    _id = twin.Id();
}

void RefBase::ThrowUnusable() const {
    throw std::logic_error(IsEmpty() ? "An empty reference was used" : "A reference to a destroyed object was used");
}

}  // namespace engine
