// The minimap's picture, fogged where "_MaskTex" is black.
#pragma queue 3000
#pragma property _ZTest Always
#pragma property _FogColor 0.12 0.15 0.28 1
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
uniform sampler2D _MaskTex;
uniform vec4 _FogColor;

void main() { o_Color = mix(_FogColor, texture(_MainTex, v_UV), texture(_MaskTex, v_UV).r) * v_Color; }
#endif
