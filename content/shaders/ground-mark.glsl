// Cursors, which lie at height 0. With DISC, the texture gives way to a disc that stays crisp however it is stretched.
// With CONE, a sector takes its share of a round texture. With ON_ISLAND, nothing is drawn beyond the room's edge.
#pragma queue 2700
#pragma property _Color 1 1 1 1
#pragma property _Boost 1 1 1 1
#pragma property _MaxAlpha 1
#include "shaders/lib/blended"

varying vec2 v_UV;
varying vec4 v_Color;
varying vec2 v_IslandUV;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _Boost;
uniform float _MaxAlpha;
uniform vec4 _IslandMapping;

const vec3 ClearOfTheGround = vec3(0.0, 0.05, 0.0);

void main() {
    v_UV = a_UV;
#ifdef CONE
    // Both arcs have the UVs of the rim. The inner one lies at ConeCursor::InnerRadius.
    if (length(a_Position.xz) < 0.61) v_UV = vec2(0.5);
#endif
    v_IslandUV = WorldPosition().xz * _IslandMapping.xy + _IslandMapping.zw;
    v_Color = a_Color * _Color * _Boost;
    v_Color.a = min(v_Color.a, _MaxAlpha);
    gl_Position = ToClip(WorldPosition() + ClearOfTheGround);
}
#else
uniform sampler2D _MainTex, _IslandMask;
uniform float _Softness;  // The share of the disc's radius over which it fades out.

void main() {
#ifdef DISC
    o_Color = vec4(v_Color.rgb, v_Color.a * smoothstep(0.0, _Softness, 1.0 - length(v_UV * 2.0 - 1.0)));
#else
    o_Color = texture(_MainTex, v_UV) * v_Color;
#endif
#ifdef ON_ISLAND
    o_Color.a *= smoothstep(0.35, 0.65, texture(_IslandMask, v_IslandUV).r);
#endif
}
#endif
