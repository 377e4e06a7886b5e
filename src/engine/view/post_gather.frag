vec3 brightPart(vec2 at)
{
    vec3 color = min(texture(INPUT, at).rgb, hdr ? 4.0 : 1.0);
    return color * smoothstep(0.7, 1.2, max(color.r, max(color.g, color.b)));
}

void MAIN()
{
    vec2 reach = 2.0 / INPUT_SIZE;
    vec3 sum = brightPart(INPUT_UV + reach) + brightPart(INPUT_UV - reach)
             + brightPart(INPUT_UV + vec2(reach.x, -reach.y)) + brightPart(INPUT_UV - vec2(reach.x, -reach.y));
    FRAGCOLOR = vec4(sum / 4.0, 1.0);
}
