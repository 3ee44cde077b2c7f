// One direction of a bell-shaped blur.
#include "shaders/lib/screen-pass"

#ifdef FRAGMENT
uniform vec2 _Step;

void main() {
    vec4 sum = texture(_MainTex, v_UV) * 0.2270;
    sum += (texture(_MainTex, v_UV + _Step * 1.3846) + texture(_MainTex, v_UV - _Step * 1.3846)) * 0.3162;
    sum += (texture(_MainTex, v_UV + _Step * 3.2308) + texture(_MainTex, v_UV - _Step * 3.2308)) * 0.0703;
    o_Color = sum;
}
#endif
