VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

void MAIN()
{
    vec4 color = texture(picture, uv) * paint * tint;
    FRAGCOLOR = vec4(color.rgb * color.a, color.a);
}
