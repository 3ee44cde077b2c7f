/*
 * Describes which fields the shared label settings are read from, with only the font required.
 * Current loads them on its first call and keeps the reference for later ones.
 */
#include "engine/canvas/text/TextSettings.h"

#include "engine/assets/Content.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/textures/Sprite.h"

namespace engine {

void TextSettings::Describe(Type<TextSettings>& type) {
    type.Field("font", &TextSettings::DefaultFont).Required();
    type.Field("sprites", &TextSettings::Sprites);
    type.Field("colors", &TextSettings::Colors);
}

const TextSettings& TextSettings::Current() {
    static Ref<TextSettings> settings;
    if (!settings) settings = Content::Load<TextSettings>();
    return *settings;
}

}  // namespace engine
