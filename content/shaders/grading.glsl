// The camera's colour correction; ColorGrading sets every value.
#pragma keywords BLUR SHARPEN VIGNETTE
#pragma property _Color 1 1 1 1
#pragma property _HueCos 1
#pragma property _Contrast 1
#pragma property _Brightness 0.5
#pragma property _Saturation 1
#include "shaders/lib/screen-pass"

#ifdef FRAGMENT
uniform sampler2D _MaskTex;
uniform vec4 _Color, _VignetteColor;
uniform vec3 _HueVector;
uniform float _HueCos, _HueSin, _Contrast, _Brightness, _Saturation;
uniform float _CentralFactor, _SideFactor, _Blur, _VignetteAmount, _VignetteSoftness;

vec3 FourAround(vec2 reach) {
    vec2 across = vec2(reach.x, -reach.y);
    return texture(_MainTex, v_UV + reach).rgb + texture(_MainTex, v_UV - reach).rgb +
           texture(_MainTex, v_UV + across).rgb + texture(_MainTex, v_UV - across).rgb;
}

void main() {
    vec4 source = texelFetch(_MainTex, ivec2(v_UV / u_TexelSize), 0);
    vec3 color = source.rgb;
#ifdef SHARPEN
    color = color * _CentralFactor - FourAround(u_TexelSize * 0.5) * _SideFactor;
#endif
#ifdef BLUR
    color = mix(color, FourAround(u_TexelSize * (0.5 + _Blur * 2.0)) * 0.25, texture(_MaskTex, v_UV).r);
#endif
    // The hue turns about the grey axis.
    const vec3 grey = vec3(0.57735);
    color = color * _HueCos + cross(grey, color) * _HueSin + _HueVector * dot(grey, color);
    color = (color - 0.5) * _Contrast + _Brightness;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Saturation) * _Color.rgb;
#ifdef VIGNETTE
    float away = length(v_UV - 0.5) * 1.4142;
    color = mix(color, _VignetteColor.rgb, smoothstep(_VignetteSoftness, _VignetteAmount + 1e-4, away) * _VignetteColor.a);
#endif
    o_Color = vec4(color, source.a);
}
#endif
