// A graphic's shape, filled with its colour alone.
#pragma queue 3000
#pragma property _ZTest Always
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

void main() { o_Color = vec4(v_Color.rgb, texture(_MainTex, v_UV).a * v_Color.a); }
#endif
