// Images and letters on a canvas. a_Extra is (a letter's edge in the distance atlas, or 0; silhouette; grey).
#pragma queue 3000
#pragma property _ZTest Always
#include "shaders/lib/blended"

varying vec2 v_UV;
varying vec4 v_Color;
varying vec3 v_Extra;

#ifdef VERTEX
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    v_Extra = a_Extra.xyz;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef PLAIN
    const vec4 texel = vec4(1.0);
#else
    vec4 texel = texture(_MainTex, v_UV);
#endif
    float pixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.004);
    float letter = clamp((texel.a - v_Extra.x) / pixel + 0.5, 0.0, 1.0) * step(0.01, texel.a);
    vec3 color = mix(texel.rgb, vec3(1.0), v_Extra.y) * v_Color.rgb;
    vec3 grey = dot(color, vec3(0.3, 0.55, 0.15)) * vec3(0.74, 0.78, 0.88);
    o_Color = vec4(mix(color, grey, v_Extra.z), (v_Extra.x > 0.0 ? letter : texel.a) * v_Color.a);
}
#endif
