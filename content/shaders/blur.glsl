// Shows what is behind it blurred by "_Intensity", under the image's own colour.
#pragma queue 3000
#pragma property _Intensity 0.05
#include "shaders/lib/blended"

varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Color = a_Color;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D u_Backdrop;
uniform float _Intensity;

void main() {
    // The backdrop is coarse even when hardly blurred, so a weak blur lets the sharp picture through.
    float blurred = clamp(_Intensity * 50.0, 0.0, 1.0) * (1.0 - v_Color.a);
    float cover = blurred + v_Color.a;
    vec3 behind = texture(u_Backdrop, gl_FragCoord.xy / u_TargetSize).rgb;
    o_Color = vec4((behind * blurred + v_Color.rgb * v_Color.a) / max(cover, 1e-4), cover);
}
#endif
