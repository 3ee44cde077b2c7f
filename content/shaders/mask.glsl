// Marks its area with "_Stencil" and draws nothing.
#pragma property _StencilOp Replace
#pragma property _ColorMask 0
#pragma property _ZWrite Off
#pragma property _ZTest Always
#pragma property _Cull Off

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    o_Color = vec4(0.0);
}
#endif
