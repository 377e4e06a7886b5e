float lumaAt(vec2 at)
{
    return dot(min(texture(INPUT, at).rgb, 1.0), vec3(0.3, 0.59, 0.11));
}

// Finds the direction of an edge from the four corners of the pixel, and blends along it.
vec3 smoothed(vec2 at)
{
    vec2 pixel = 1.0 / INPUT_SIZE;
    float a = lumaAt(at + pixel * vec2(-0.5, -0.5));
    float b = lumaAt(at + pixel * vec2(0.5, -0.5));
    float c = lumaAt(at + pixel * vec2(-0.5, 0.5));
    float d = lumaAt(at + pixel * vec2(0.5, 0.5));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    along *= smoothstep(0.08, 0.2, length(along)) * 0.8 / max(length(along), 0.001) * pixel;
    return (texture(INPUT, at + along).rgb + texture(INPUT, at - along).rgb + texture(INPUT, at).rgb) / 3.0;
}

void MAIN()
{
    vec3 color = fxaa ? smoothed(INPUT_UV) : texture(INPUT, INPUT_UV).rgb;
    color += texture(glow, TEXTURE_UV).rgb * bloom * 0.1;
    if (hdr) {
        vec3 over = max(color - 0.75, 0.0);
        color = min(color, 0.75) + 0.27 * (1.0 - exp(-over / 0.27));
    }
    FRAGCOLOR = vec4(min(color, 1.0), 1.0);
}
