// A solid colour that takes no light.
#pragma property _Color 1 1 1 1

uniform vec4 _Color;
varying vec3 v_Color;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    v_Color = mix(a_Color.rgb * _Color.rgb, u_FogColor.rgb, FogAt(position));
    gl_Position = ToClip(position);
}
#else
void main() {
    o_Color = vec4(v_Color, 1.0);
}
#endif
