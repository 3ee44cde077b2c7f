// Shallow water: lighter toward the shore, with a line of foam that laps, slow ripples, and what the reflection camera sees.
#pragma property _Tint 1 1 1 1
#include "shaders/lib/lighting"

varying vec4 v_UV;  // Of the room's mask, and the place on the ground.

#ifdef VERTEX
uniform vec4 _GroundMapping;

void main() {
    vec3 position = WorldPosition();
    PrepareLight(position, vec3(0.0, 1.0, 0.0));
    v_UV = vec4(position.xz * _GroundMapping.xy + _GroundMapping.zw, position.xz);
    gl_Position = ToClip(position);
}
#else
uniform sampler2D _GroundMask, _ReflTex;
uniform vec4 _DeepColor, _ShallowColor, _FoamColor, _Tint;
uniform vec4 _FadeColor;  // Its alpha is how much of the reflection shows.

void main() {
    vec2 place = v_UV.zw;
    float depth = 1.0 - 2.0 * texture(_GroundMask, v_UV.xy).b;
    float swell = sin(place.x * 2.3 + u_Time * 1.1 + sin(place.y * 1.7)) * sin(place.y * 3.1 - u_Time * 0.8);
    vec3 color = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.15, 0.75, depth + swell * 0.05));

    vec3 mirrored = texture(_ReflTex, gl_FragCoord.xy / u_TargetSize + swell * 0.002).rgb;
    color = mix(color, mirrored * _Tint.rgb, _FadeColor.a);

    float foam = 1.0 - smoothstep(0.15, 0.18, depth + swell * 0.035);
    float ripple = smoothstep(0.93, 0.97, sin(place.y * 7.0 + swell * 1.6 + u_Time * 0.6)) * smoothstep(0.3, 0.6, swell);
    color = mix(color, _FoamColor.rgb, max(foam, ripple * 0.6) * _FoamColor.a);
    o_Color = vec4(Fogged(color * Light(0.5 + 0.5 * Unshadowed())), 1.0);
}
#endif
