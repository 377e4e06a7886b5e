VARYING vec2 uv;

void MAIN()
{
    FRAGCOLOR = vec4(texture(nebula, uv).rgb * tint, 1.0);
}
