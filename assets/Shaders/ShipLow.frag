VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// A hull in its two paints, plainly lit. Red of the vertex colour picks the secondary paint, green darkens the metal,
// blue makes it shine with its own light.
void MAIN()
{
    vec3 n = normalize(normal);
    vec3 base = mix(primaryColor.rgb, secondaryColor.rgb, paint.r) * paint.g;
    vec3 light = ambient * (2.5 + 1.5 * n.y) + vec3(0.22) * max(dot(n, normalize(toEye)), 0.0) + sunColor * max(dot(n, sunDirection), 0.0);
    FRAGCOLOR = vec4(mix(base * light, glowColor.rgb * 1.4, paint.b), 1.0);
}
