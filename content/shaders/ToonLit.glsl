// Creatures. The game knows a creature's material by the "Toon" in its shader's name.
#pragma property _RimColor 1 0.96 0.85 0.45
#pragma property _RimFade 0.14
#pragma property _Plating 1 1 1 1
#define RIM
#include "shaders/lib/surface"
