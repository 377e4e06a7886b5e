// Samples on a spiral, out to a fixed part of the picture's height.
void MAIN()
{
    vec2 reach = 0.05 * vec2(INPUT_SIZE.y / INPUT_SIZE.x, 1.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 32; ++i) {
        float distance = sqrt((float(i) + 0.5) / 32.0);
        float angle = float(i) * 2.39996;
        vec3 color = texture(INPUT, INPUT_UV + vec2(cos(angle), sin(angle)) * distance * reach).rgb;
        sum += vec4(color, 1.0) * exp(-3.0 * distance * distance);
    }
    FRAGCOLOR = sum / sum.a;
}
