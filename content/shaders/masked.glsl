// A model inside the interface, seen only where shaders/mask has marked the same "_Stencil".
#pragma queue 2100
#pragma property _StencilComp Equal
#include "shaders/Toon"
