// Creatures at low quality: nothing casts a shadow or a pattern on them.
#undef SHADOWS
#undef COOKIE
#include "shaders/ToonLit"
