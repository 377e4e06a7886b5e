VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// Drawn on a shell 5% larger than the ground, whose edge is where `facing` falls to 0.3.
void MAIN()
{
    vec3 n = normalize(normal);
    float facing = max(dot(n, normalize(toEye)), 0.0);
    float depth = facing < 0.3 ? pow(facing / 0.3, 4.0) : pow((1.0 - facing) / 0.7, power * 0.6 + 1.0);
    float strength = depth * smoothstep(-0.35, 0.45, dot(n, sunDirection)) * 0.85;
    FRAGCOLOR = vec4(mix(mainColor.rgb, vec3(0.55, 0.45, 0.25), clamp(pollution, 0.0, 1.0)) * strength, strength * 0.6);
}
