// The game's light: one sun in two bands, shade coloured by the ambient, and fog.
// All that can be is worked out at the vertices, since pixels are dear.
// Call PrepareLight in the vertex stage; then Fogged(colour * Light(Sunlit(normal))).

varying vec4 v_Shade;  // The light in the shade, and the fog.
#ifdef SHADOWS
varying vec3 v_ShadowPoint;
#endif
#ifdef COOKIE
varying vec2 v_CookieUV;
#endif

#ifdef VERTEX
void PrepareLight(vec3 position, vec3 normal) {
    vec3 light = mix(u_AmbientEquator.rgb, normal.y > 0.0 ? u_AmbientSky.rgb : u_AmbientGround.rgb, abs(normal.y));
    for (int i = 0; i < int(u_LampCount); ++i) {
        vec3 toLamp = u_LampPlaces[i].xyz - position;
        float reach = max(1.0 - length(toLamp) / u_LampPlaces[i].w, 0.0);
        light += u_LampColors[i].rgb * reach * reach * (0.6 + 0.4 * dot(normal, normalize(toLamp + 1e-4)));
    }
    v_Shade = vec4(light, FogAt(position));
#ifdef SHADOWS
    v_ShadowPoint = (u_ShadowMatrix * vec4(position + normal * 0.04, 1.0)).xyz;
#endif
#ifdef COOKIE
    v_CookieUV = (position.xz - u_ToSun.xz * position.y / max(u_ToSun.y, 0.1)) * u_CookieScale;
#endif
}
#else
#ifdef SHADOWS
uniform highp sampler2DShadow u_ShadowMap;
#endif
#ifdef COOKIE
uniform sampler2D u_Cookie;
#endif

// 1 where nothing stands between the pixel and the sun.
float Unshadowed() {
    float open = 1.0;
#ifdef SHADOWS
    open = texture(u_ShadowMap, v_ShadowPoint);
#endif
#ifdef COOKIE
    open *= texture(u_Cookie, v_CookieUV).r;
#endif
    return open;
}

float Sunlit(vec3 normal) {
    return clamp((dot(normal, u_ToSun.xyz) - 0.3) * 11.0, 0.0, 1.0) * Unshadowed();
}

// The sun fills up what the ambient leaves, so a white sun shows a colour exactly as it was written.
vec3 Light(float sunlit) {
    return v_Shade.rgb + sunlit * u_SunColor.rgb * max(1.0 - v_Shade.rgb, 0.12);
}

vec3 Fogged(vec3 color) {
    return mix(color, u_FogColor.rgb, v_Shade.a);
}
#endif
