// Marks its area with "_Stencil" and draws nothing. The area is the sprite's shape, so a round sprite masks a circle.
#pragma property _StencilOp Replace
#pragma property _ColorMask 0
#pragma property _ZWrite Off
#pragma property _ZTest Always
#pragma property _Cull Off

varying vec2 v_UV;

#ifdef VERTEX
void main() {
    v_UV = a_UV;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() {
    if (texture(_MainTex, v_UV).a < 0.5) discard;
    o_Color = vec4(0.0);
}
#endif
