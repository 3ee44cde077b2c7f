// A lit model. RIM adds what creatures have, SWAY the wind, TEXTURED "_MainTex", _ALPHABLEND_ON opacity.
#pragma keywords _ALPHABLEND_ON
#pragma property _Color 1 1 1 1
#include "shaders/lib/lighting"

uniform vec4 _Color;
// Centroid, or multisampling reads them from beyond a small triangle, which sparkles.
centroid varying vec4 v_Color;
centroid varying vec4 v_Normal;  // And the gloss.
centroid varying float v_Glow;
#ifdef TEXTURED
uniform sampler2D _MainTex;
varying vec2 v_UV;
#endif

#ifdef VERTEX
uniform float _Bending;
uniform vec4 _Plating;

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
#ifdef SWAY
    float gust = sin(u_Time * 1.7 + position.x * 0.8 + position.z * 0.5) + 0.4 * sin(u_Time * 3.1 + position.z * 1.7);
    position.xz += vec2(gust * 0.09 + _Bending * 2.0, gust * 0.03) * a_Extra.z;
#endif
    PrepareLight(position, normal);
    v_Color = a_Color * _Color;
#ifdef RIM
    // Tints only what is glossy: the metal of a weapon.
    v_Color.rgb *= mix(vec3(1.0), _Plating.rgb, a_Extra.x);
#endif
    v_Normal = vec4(normal, a_Extra.x);
    v_Glow = a_Extra.y;
#ifdef TEXTURED
    v_UV = a_UV;
#endif
    gl_Position = ToClip(position);
}
#else
uniform vec4 _OverlayColor;
uniform vec4 _RimColor;
uniform float _RimFade;
uniform float _Grayscale;

void main() {
    vec3 normal = normalize(v_Normal.xyz);
    vec4 paint = v_Color;
#ifdef TEXTURED
    paint *= texture(_MainTex, v_UV);
#endif
    float sunlit = Sunlit(normal);
    // A little roundness inside the lit band, and shade that is richer than the colour rather than greyer.
    vec3 color = paint.rgb * Light(sunlit * (0.84 + 0.2 * dot(normal, u_ToSun.xyz)));
    color *= mix(0.84 + 0.32 * paint.rgb * (1.0 - min(paint.r, min(paint.g, paint.b)) * 0.5), vec3(1.0), sunlit);

    float glint = clamp((dot(normal, u_Halfway.xyz) - 0.968) * 90.0, 0.0, 1.0) * v_Normal.w * sunlit;
    color += (1.0 - color) * u_SunColor.rgb * glint * 0.7;
#ifdef RIM
    // The rim lights the edge that is turned to the sky; the other edge darkens, which draws the outline.
    float edge = 1.0 - dot(normal, u_ToEye.xyz);
    float skyward = clamp(dot(normal, u_RimSide.xyz) * 2.0 + 0.3, 0.0, 1.0);
    float rim = clamp((edge - 0.5) / _RimFade, 0.0, 1.0);
    float outline = 1.0 - 0.36 * rim * (1.0 - skyward);
    color *= outline;
    color = mix(color, _RimColor.rgb, rim * _RimColor.a * mix(_RimColor.a * _RimColor.a, 1.0, skyward));
#endif
    color = mix(color, paint.rgb * 1.1, v_Glow);
#ifdef RIM
    color = mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), _Grayscale);
    // A flash covers the colours; a dark overlay, as on a creature out of sight, leaves some of them. Either keeps the
    // light band, the outline and a little of the markings, so that a lasting highlight still shows what it lies on.
    float cover = min(0.66 + 0.34 * max(_OverlayColor.r, max(_OverlayColor.g, _OverlayColor.b)), 1.0);
    float detail = mix(0.78, 1.0, sunlit) * (0.8 + 0.3 * dot(color, vec3(0.3, 0.59, 0.11)));
    color = mix(color, _OverlayColor.rgb * detail, _OverlayColor.a * cover);
    color *= mix(1.0, outline, _OverlayColor.a * cover);
#endif
#ifdef _ALPHABLEND_ON
    o_Color = vec4(Fogged(color), paint.a + glint * paint.a);
#else
    o_Color = vec4(Fogged(color), 1.0);
#endif
}
#endif
