// A line that shows only near the player, whose place is "_Position".
#pragma queue 3000
#pragma property _Position 0 0 -1000 0
#pragma property _Radius 4
#include "shaders/lib/blended"

varying vec4 v_Color;
varying vec3 v_Offset;  // From the player along the ground, and across the line.

#ifdef VERTEX
uniform vec4 _Position;
uniform float _Radius;

void main() {
    vec3 position = WorldPosition();
    v_Color = a_Color;
    v_Offset = vec3((position.xz - _Position.xz) / _Radius, a_UV.y * 2.0 - 1.0);
    gl_Position = ToClip(position);
}
#else
void main() {
    float nearness = max(1.0 - dot(v_Offset.xy, v_Offset.xy), 0.0);
    o_Color = vec4(v_Color.rgb, v_Color.a * nearness * (1.0 - v_Offset.z * v_Offset.z));
}
#endif
