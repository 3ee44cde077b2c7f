// The vertex stage and states of a pass over a whole picture.
#pragma property _ZWrite Off
#pragma property _ZTest Always
#pragma property _Cull Off

uniform sampler2D _MainTex;
uniform vec2 u_TexelSize;
varying vec2 v_UV;

#ifdef VERTEX
void main() {
    v_UV = a_UV;
    gl_Position = ToClip(a_Position);
}
#endif
