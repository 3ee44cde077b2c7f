// Softens stair steps by mixing each pixel with its neighbours along the edge that it lies on. It reads whole pixels
// only, which a software rasteriser does several times faster than filtered ones.
#include "shaders/lib/screen-pass"

#ifdef FRAGMENT
void main() {
    vec2 across = vec2(u_TexelSize.x, 0.0), along = vec2(0.0, u_TexelSize.y);
    vec4 middle = texture(_MainTex, v_UV);
    vec4 sides = texture(_MainTex, v_UV - across) + texture(_MainTex, v_UV + across);
    vec4 ends = texture(_MainTex, v_UV - along) + texture(_MainTex, v_UV + along);
    // A pixel on a stair's corner differs from its neighbours both ways; one on a straight edge only one way.
    float acrossX = dot(abs(sides.rgb - 2.0 * middle.rgb), vec3(1.0));
    float acrossY = dot(abs(ends.rgb - 2.0 * middle.rgb), vec3(1.0));
    float corner = clamp(min(acrossX, acrossY) * 8.0, 0.0, 1.0);
    o_Color = mix(middle, (sides + ends) * 0.25, 0.25 + 0.55 * corner);
}
#endif
