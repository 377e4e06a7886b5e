VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// A vertex's alpha below 1 makes it shine with its own light.
void MAIN()
{
    vec3 n = normalize(normal);
    float facing = max(dot(n, sunDirection), 0.0);
    float glint = pow(max(dot(n, normalize(normalize(toEye) + sunDirection)), 0.0), 32.0) * shine * step(0.001, facing);
    vec3 light = ambient * 2.0 + sunColor * pow(facing, 0.7);
    FRAGCOLOR = vec4(paint.rgb * tint.rgb * mix(vec3(1.2), light, paint.a) + sunColor * glint, 1.0);
}
