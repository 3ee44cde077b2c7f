// Sprites, particles, lines and ground shapes.
#pragma queue 3000
#pragma property _Color 1 1 1 1
#pragma property _TintColor 1 1 1 1
#pragma property _Alpha 1
#pragma property _Flip 1 1
#include "shaders/lib/blended"

varying vec2 v_UV;
varying vec4 v_Color;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform float _Alpha;
uniform vec2 _Scroll;  // Texture widths a second.
uniform vec2 _Flip;
uniform float _Bending;  // How far the top edge leans along x: plants.

void main() {
    v_UV = (a_UV - 0.5) * _Flip + 0.5 + fract(_Scroll * u_Time);
    v_Color = a_Color * _Color * _TintColor;
    v_Color.a *= _Alpha;
    gl_Position = ToClip(WorldPosition() + vec3(_Bending * a_UV.y * 2.0, 0.0, 0.0));
}
#else
uniform sampler2D _MainTex;

void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color;
}
#endif
