// A flat plant whose top leans by "_Bending" of its width. Leave the picture that much room at both sides.
#pragma queue 3000
#pragma property _Color 1 1 1 1
#pragma property _Flip 1 1 0 0
#pragma property _Bending 0
#include "shaders/lib/blended"

varying vec2 v_UV;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Flip;
uniform float _Bending;

void main() {
    vec2 bent = vec2(v_UV.x - _Bending * v_UV.y * v_UV.y, v_UV.y);
    o_Color = texture(_MainTex, (bent - 0.5) * _Flip.xy + 0.5) * v_Color * _Color;
}
#endif
