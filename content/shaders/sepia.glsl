// An image on a canvas, turned toward the brown of an old map by _Intensity.
#pragma property _ZTest Always
#pragma property _Intensity 0
#include "shaders/lib/flat"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform float _Intensity;

void main() {
    vec4 color = texture(_MainTex, v_UV) * v_Color;
    vec3 sepia = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(1.65, 1.1, 0.5);
    o_Color = vec4(mix(color.rgb, sepia, _Intensity), color.a);
}
#endif
