// A shell that is clear in the middle and glows at its edge.
#pragma queue 3000
#pragma property _Color 1 1 1 1
#pragma property _Alpha 1
#pragma property _Intensity 1
#include "shaders/lib/blended"
#pragma property _Cull Back

uniform vec4 _Color;
uniform float _Alpha;
uniform float _Intensity;
varying vec3 v_Normal;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Normal = WorldNormal();
    v_Color = a_Color * _Color;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    vec3 normal = normalize(v_Normal);
    float edge = 1.0 - dot(normal, u_ToEye.xyz);
    float glint = clamp((dot(normal, u_Halfway.xyz) - 0.975) * 80.0, 0.0, 1.0);
    float glow = (0.12 + edge * edge * 1.5) * _Intensity + glint * 0.6;
    glow = min(glow, 1.0) * clamp((0.9 - edge) * 8.0, 0.0, 1.0);  // Rounder than the triangles' own outline.
    o_Color = vec4(v_Color.rgb + edge * edge * edge * 0.6 + glint, glow * v_Color.a * _Alpha);
}
#endif
