VARYING vec2 place;

void MAIN()
{
    float r = length(place);
    float above = max(r - 1.0, 0.0);
    vec2 d = place / r;
    float streams = sin(d.x * 11.0 + time * 0.21 + 2.0 * sin(d.y * 7.0 - time * 0.14)) * sin(d.y * 13.0 + d.x * 5.0 + time * 0.07);
    float fade = max(1.0 - above / (reach - 1.0), 0.0);
    float wide = fade * fade / (1.0 + above * (3.5 - 1.6 * streams * rays));
    FRAGCOLOR = vec4(flame.rgb * wide * 0.85 + core.rgb * exp(-above * 16.0) * mix(1.0, 0.45, rays), 0.0);
}
