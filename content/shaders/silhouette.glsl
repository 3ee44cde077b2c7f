// A graphic's shape, filled with its colour alone.
#pragma property _ZTest Always
#include "shaders/lib/flat"

#ifndef VERTEX
uniform sampler2D _MainTex;

void main() { o_Color = vec4(v_Color.rgb, texture(_MainTex, v_UV).a * v_Color.a); }
#endif
