/*
 * Gives a passive's effect entry for a level, and checks while reading that its levels form one
 * rising series of the same effect.
 */
#include "game/characters/stats/Passive.h"

#include "engine/render/textures/Sprite.h"
#include "game/effects/Effect.h"
#include "toolkit/extensions/Texts.h"

namespace game {

using namespace engine;

void Passive::Describe(Type<Passive>& type) {
    type.Field("_icon", &Passive::_icon);
    type.Field("_levelInfos", &Passive::_levelInfos).Required();
}

std::string Passive::Name() const {
    // The qualifier is needed: a bare `Name()` would call this method again.
    return toolkit::StringExtender::ToTitle(Asset::Name());
}

EffectInfo Passive::GetEffectInfo(int level) const {
    // Walks down to the nearest level with an effect: if levels 2 and 3 have none, level 3 gives
    // level 1's entry. Level 0 wraps to a huge index, so `at` throws.
    for (auto below = static_cast<std::size_t>(level - 1); below > 0 && !_levelInfos.at(below).Effect(); --below) {
        if (_levelInfos[below - 1].Effect()) return _levelInfos[below - 1];
    }
    return _levelInfos.at(static_cast<std::size_t>(level - 1));
}

/// Raising a level applies the difference of two intensities with no duration, which fails silently unless these hold.
void Passive::Validate(Reader& reader) const {
    for (std::size_t i = 0; i < _levelInfos.size(); ++i) {
        const LevelInfo& level = _levelInfos[i];
        if (!level.Effect()) return reader.Error("every level needs an \"_effect\"");
        // The first level has nothing below it to compare with, so a passive of one level needs no
        // more than an effect.
        if (i == 0) continue;
        const LevelInfo& below = _levelInfos[i - 1];
        if (level.Effect() != below.Effect()) return reader.Error("all levels must name the same effect");
        if (level.IsDurationSelectable()) return reader.Error("give the effect an endless duration of its own");
        if (level.Intensity() <= below.Intensity()) {
            return reader.Error("leave the effect's intensity open, and raise \"_intensity\" from level to level");
        }
    }
}

}  // namespace game
