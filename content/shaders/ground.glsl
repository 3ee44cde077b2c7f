// A room's floor and the world below it. The room's mask says where things are (GroundMask.h), the material in what colours.
#pragma property _DetailScale 0.2
#include "shaders/lib/lighting"

varying vec4 v_UV;  // Of the mask, and of the detail.
varying float v_Below;

#ifdef VERTEX
uniform vec4 _GroundMapping;
uniform float _DetailScale;

void main() {
    vec3 position = WorldPosition();
    PrepareLight(position, vec3(0.0, 1.0, 0.0));
    v_UV = vec4(position.xz * _GroundMapping.xy + _GroundMapping.zw, position.xz * _DetailScale);
    v_Below = 1.0 - a_Color.r;
    gl_Position = ToClip(position);
}
#else
uniform sampler2D _GroundMask;
uniform sampler2D _Detail;  // Grey changes nothing.
uniform vec4 _Color, _DarkColor, _LightColor, _MudColor, _GlowColor;
uniform vec4 _ShadeColor, _BelowColor;  // Alpha is how strongly each shows.

float Past(float value, float edge, float sharpness) {
    return clamp((value - edge) * sharpness, 0.0, 1.0);
}

void main() {
    vec4 mask = texture(_GroundMask, v_UV.xy);
    vec3 color = mix(_DarkColor.rgb, _Color.rgb, Past(mask.r, 0.37, 40.0));
    color = mix(color, _LightColor.rgb, Past(mask.r, 0.57, 40.0));
    color *= 0.5 + texture(_Detail, v_UV.zw).r;
    // Mud is darkest at its edge, and dampens the ground around it.
    vec3 mud = _MudColor.rgb * (0.8 + 0.12 * Past(-mask.b, -0.44, 50.0) + 0.1 * Past(-mask.b, -0.27, 50.0));
    color = mix(mud, color, 0.78 * Past(mask.b, 0.49, 60.0) + 0.22 * Past(mask.b, 0.57, 40.0));
    color = mix(color, _BelowColor.rgb, _BelowColor.a * v_Below);
    color = mix(color, color * _ShadeColor.rgb, mask.g * _ShadeColor.a);
    color *= Light(Unshadowed());
    o_Color = vec4(Fogged(color + _GlowColor.rgb * (1.0 - mask.a)), 1.0);
}
#endif
