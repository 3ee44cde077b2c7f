/*
 * Ties the action states of an animator controller to the timing items of ActionAnimations. One
 * table of names and member pointers serves two ends: it registers the items as fields of the
 * described type, and it lets a lookup by state hash find the item again. Channel states have a
 * clip but no item of their own, so the lookup answers them first, with the item of their base
 * state.
 */
#include "game/characters/animation/ActionAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "game/characters/animation/AnimatorHash.h"

namespace game {

using namespace engine;

namespace {

using Self = ActionAnimations;

struct NamedItem {
    std::string_view State;
    Self::Item Self::* Member;
};

// A new Item member needs a row here, or it is neither described nor found by GetInfo.
constexpr NamedItem Items[] = {
    {"LightHold", &Self::LightHold},
    {"Light1", &Self::Light1},
    {"Light2", &Self::Light2},
    {"Light3", &Self::Light3},
    {"HeavyHold", &Self::HeavyHold},
    {"Heavy1", &Self::Heavy1},
    {"Heavy2", &Self::Heavy2},
    {"Heavy3", &Self::Heavy3},
    {"AccurateHold", &Self::AccurateHold},
    {"Accurate1", &Self::Accurate1},
    {"Accurate2", &Self::Accurate2},
    {"Accurate3", &Self::Accurate3},
    {"SpinHold", &Self::SpinHold},
    {"Spin", &Self::Spin},
    {"GroundHold", &Self::GroundHold},
    {"Ground", &Self::Ground},
    {"AerialHold", &Self::AerialHold},
    {"Aerial", &Self::Aerial},
    {"ThrowMagic", &Self::ThrowMagic},
    {"UseMagic", &Self::UseMagic},
    {"ThrowItem", &Self::ThrowItem},
    {"UseItem", &Self::UseItem},
    {"Jump", &Self::Jump},
    {"JumpAttack", &Self::JumpAttack},
    {"JumpBack", &Self::JumpBack},
    {"Roll", &Self::Roll},
    {"Dash", &Self::Dash},
    {"Charge", &Self::Charge},
};

}  // namespace

// With a ratio of 1, dividing a strike time by it leaves the time as it was: 0.6 stays 0.6.
const ActionAnimations::Item ActionAnimations::Empty{.Ratio = 1};

void ActionAnimations::Item::Describe(Type<Item>& type) {
    type.Field("Clip", &Item::Clip);
    // The ratio is a divisor in CharacterAnimation::Play, so it has to stay above zero.
    type.Field("Ratio", &Item::Ratio).Above(0);
    type.Field("PauseProceduralAnimations", &Item::PauseProceduralAnimations);
}

void ActionAnimations::Describe(Type<ActionAnimations>& type) {
    for (const NamedItem& item : Items) type.Field(item.State, item.Member);
    // These members are bare clip references, not items, so the table cannot hold them.
    type.Field("CastHold", &Self::CastHold);
    type.Field("SpinChannel", &Self::SpinChannel);
    type.Field("ThrowMagicChannel", &Self::ThrowMagicChannel);
    type.Field("UseMagicChannel", &Self::UseMagicChannel);
    type.Field("UseItemChannel", &Self::UseItemChannel);
}

const ActionAnimations::Item& ActionAnimations::GetInfo(int id) const {
    switch (id) {
        case AnimatorHash::SpinChannel: return Spin;
        case AnimatorHash::ThrowMagicChannel: return ThrowMagic;
        case AnimatorHash::UseMagicChannel: return UseMagic;
        case AnimatorHash::UseItemChannel: return UseItem;
    }
    for (const NamedItem& item : Items) {
        // Rows are hashed and compared in table order. CastHold has no row, so its hash ends at
        // Empty.
        if (StringToHash(item.State) == id) return this->*item.Member;
    }
    return Empty;
}

}  // namespace game
