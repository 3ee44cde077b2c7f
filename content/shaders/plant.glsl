// A flat plant whose top leans with "_Bending". Leave a fifth of the picture's width free at both sides.
#pragma property _Color 1 1 1 1
#pragma property _Flip 1 1 0 0
#pragma property _Bending 0
#include "shaders/lib/flat"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Flip;
uniform float _Bending;

void main() {
    // A breeze bends it by very little, so the first part of the way counts most.
    float lean = 0.2 * tanh(_Bending * 16.0);
    vec2 bent = vec2(v_UV.x - lean * v_UV.y * v_UV.y, v_UV.y);
    o_Color = texture(_MainTex, (bent - 0.5) * _Flip.xy + 0.5) * v_Color * _Color;
}
#endif
