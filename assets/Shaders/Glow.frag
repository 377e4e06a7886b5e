VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

void MAIN()
{
    float inside = max(0.0, 1.0 - length(uv * 2.0 - 1.0));
    vec4 color = paint * tint;
    float strength = color.a * inside * inside;
    FRAGCOLOR = vec4(color.rgb * strength, strength * cover);
}
