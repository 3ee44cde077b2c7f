// Softens stair steps by mixing each pixel with its neighbours along the edge that it lies on. It reads whole pixels
// only, which a software rasteriser does several times faster than filtered ones.
#include "shaders/lib/screen-pass"

#ifdef FRAGMENT
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, 0), high = min(at + 1, ivec2(u_TargetSize) - 1);
    vec4 middle = texelFetch(_MainTex, at, 0);
    vec4 sides = texelFetch(_MainTex, ivec2(low.x, at.y), 0) + texelFetch(_MainTex, ivec2(high.x, at.y), 0);
    vec4 ends = texelFetch(_MainTex, ivec2(at.x, low.y), 0) + texelFetch(_MainTex, ivec2(at.x, high.y), 0);
    // A pixel on a stair's corner differs from its neighbours both ways; one on a straight edge only one way.
    float acrossX = dot(abs(sides.rgb - 2.0 * middle.rgb), vec3(1.0));
    float acrossY = dot(abs(ends.rgb - 2.0 * middle.rgb), vec3(1.0));
    float corner = clamp(min(acrossX, acrossY) * 8.0, 0.0, 1.0);
    o_Color = mix(middle, (sides + ends) * 0.25, 0.25 + 0.55 * corner);
}
#endif
