VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// A bubble that shows mostly at its rim, rippling slowly.
void MAIN()
{
    float facing = abs(dot(normalize(normal), normalize(toEye)));
    float rim = pow(1.0 - facing, 2.5);
    float ripple = 0.85 + 0.15 * sin(point.y * 14.0 + time * 2.0);
    float strength = (0.08 + 0.9 * rim) * ripple * tint.a;
    FRAGCOLOR = vec4(tint.rgb * strength, strength * 0.3);
}
