#include "shaders/lib/screen-pass"

#ifdef FRAGMENT
void main() {
    o_Color = texture(_MainTex, v_UV);
}
#endif
