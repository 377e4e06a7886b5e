VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

void MAIN()
{
    vec3 p = point * 14.0;
    p += sin(p.yzx * 1.7 + time * 0.5);
    float grain = sin(p.x * 2.0) * sin(p.y * 2.0) * sin(p.z * 2.0);
    float facing = max(dot(normalize(normal), normalize(toEye)), 0.0);
    FRAGCOLOR = vec4(tint.rgb * (1.0 + 0.1 * grain) + facing * 0.45, 1.0);
}
