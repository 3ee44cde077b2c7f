// Scenery at low quality: it stands still.
#undef SHADOWS
#undef COOKIE
#include "shaders/lib/surface"
