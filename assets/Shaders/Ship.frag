VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// A hull in its two paints, with a glint of the sun. The vertex colour means what it does for the plain hull.
void MAIN()
{
    vec3 n = normalize(normal);
    vec3 base = mix(primaryColor.rgb, secondaryColor.rgb, paint.r) * paint.g;
    float facing = max(dot(n, sunDirection), 0.0);
    float glint = pow(max(dot(n, normalize(normalize(toEye) + sunDirection)), 0.0), 24.0) * step(0.001, facing);
    vec3 light = ambient * (2.5 + 1.5 * n.y) + vec3(0.22) * max(dot(n, normalize(toEye)), 0.0) + sunColor * pow(facing, 0.8);
    vec3 lit = base * light + sunColor * glint * 0.35;
    FRAGCOLOR = vec4(mix(lit, glowColor.rgb * 1.4, paint.b), 1.0);
}
