VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// A hull in its two paints, with plating seams, a glint of the sun and a rim of reflected light.
void MAIN()
{
    vec3 n = normalize(normal);
    vec3 eye = normalize(toEye);
    vec3 base = mix(primaryColor.rgb, secondaryColor.rgb, paint.r) * paint.g;
    vec3 cell = fract(point * 9.0);
    float seam = step(0.93, max(cell.x, cell.z)) * (1.0 - paint.b);
    base *= 1.0 - 0.25 * seam;
    float facing = max(dot(n, sunDirection), 0.0);
    float glint = pow(max(dot(n, normalize(eye + sunDirection)), 0.0), 32.0) * step(0.001, facing);
    float rim = pow(1.0 - max(dot(n, eye), 0.0), 3.0);
    vec3 light = ambient * (2.5 + 1.5 * n.y) + vec3(0.22) * max(dot(n, normalize(toEye)), 0.0) + sunColor * pow(facing, 0.8);
    vec3 lit = base * light + sunColor * glint * 0.45 + (ambient * 3.0 + sunColor * 0.15) * rim;
    FRAGCOLOR = vec4(mix(lit, glowColor.rgb * 1.4, paint.b), 1.0);
}
