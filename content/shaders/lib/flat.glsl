// Something see-through and flat whose look is all in the fragment stage: this is its vertex stage.
#pragma queue 3000
#include "shaders/lib/blended"

varying vec2 v_UV;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = ToClip(WorldPosition());
}
#endif
