VARYING vec2 uv;
VARYING vec3 offset;

// `offset` is measured from the planet's centre, in its radii.
void MAIN()
{
    vec4 color = texture(strip, vec2(0.5, uv.y));
    float behind = min(dot(offset, sunDirection), 0.0);
    float lit = smoothstep(0.96, 1.03, length(offset - sunDirection * behind));
    FRAGCOLOR = vec4(color.rgb * (ambient + sunColor * lit * 0.9), 1.0) * color.a;
}
