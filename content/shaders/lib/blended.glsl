// The states of something see-through and flat.
#pragma property _SrcBlend SrcAlpha
#pragma property _DstBlend OneMinusSrcAlpha
#pragma property _ZWrite Off
#pragma property _Cull Off
