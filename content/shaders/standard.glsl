// Scenery. "_Mode" above 0 marks a see-through material, which also sets the blend states and _ALPHABLEND_ON.
#pragma property _Mode 0
#define SWAY
#include "shaders/lib/surface"
