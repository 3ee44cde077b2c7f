// Cursors, which lie at height 0. With DISC, the texture gives way to a disc that stays crisp however it is stretched.
#pragma queue 2700
#pragma property _Color 1 1 1 1
#pragma property _Boost 1 1 1 1
#pragma property _MaxAlpha 1
#include "shaders/lib/blended"

varying vec2 v_UV;
varying vec4 v_Color;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _Boost;
uniform float _MaxAlpha;

const vec3 ClearOfTheGround = vec3(0.0, 0.05, 0.0);

void main() {
    v_UV = a_UV;
    v_Color = a_Color * _Color * _Boost;
    v_Color.a = min(v_Color.a, _MaxAlpha);
    gl_Position = ToClip(WorldPosition() + ClearOfTheGround);
}
#else
uniform sampler2D _MainTex;
uniform float _Softness;  // The share of the disc's radius over which it fades out.

void main() {
#ifdef DISC
    o_Color = vec4(v_Color.rgb, v_Color.a * smoothstep(0.0, _Softness, 1.0 - length(v_UV * 2.0 - 1.0)));
#else
    o_Color = texture(_MainTex, v_UV) * v_Color;
#endif
}
#endif
