// The minimap's picture, fogged where "_MaskTex" is black.
#pragma property _ZTest Always
#pragma property _FogColor 0.12 0.15 0.28 1
#include "shaders/lib/flat"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _FogColor;

void main() { o_Color = mix(_FogColor, texture(_MainTex, v_UV), texture(_MaskTex, v_UV).r) * v_Color; }
#endif
