VARYING vec2 uv;
VARYING vec4 paint;

void MAIN()
{
    float inside = max(0.0, 1.0 - length(uv * 2.0 - 1.0));
    FRAGCOLOR = vec4(paint.rgb * paint.a * inside * inside, 0.0);
}
