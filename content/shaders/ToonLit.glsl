// Creatures. The game knows a creature's material by the "Toon" in its shader's name.
#pragma property _RimColor 1 0.96 0.85 0.45
#pragma property _RimFade 0.14
#define RIM
#include "shaders/lib/surface"
