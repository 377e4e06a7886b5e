VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 eastward;
VARYING vec3 halfway;

void MAIN()
{
    vec4 ground = texture(surface, uv);
    vec4 extra = texture(detail, uv);
    float cloud = texture(detail, uv + vec2(time / 1800.0, 0.0)).b * cloudColor.a;
    float gloss = max(ground.a * 2.0 - 1.0, 0.0);
    float glow = max(1.0 - ground.a * 2.0, 0.0);

    vec3 n = normalize(normal);
    vec3 bumped = normalize(n - eastward * (extra.r * 2.0 - 1.0) - cross(eastward, n) * (extra.g * 2.0 - 1.0));
    float height = dot(n, sunDirection);
    float day = smoothstep(-0.12, 0.25, height);
    float lit = pow(max(mix(dot(bumped, sunDirection), height, cloud), 0.0) * 0.92 + 0.08, 0.65) * day;
    float glint = pow(max(dot(n, normalize(halfway)), 0.0), 70.0) * gloss * 0.3;

    vec3 light = ambient + sunColor * lit;
    vec3 haze = mix(cloudColor.rgb, vec3(0.42, 0.36, 0.26), clamp(pollution, 0.0, 1.0));
    vec3 color = mix((ground.rgb + glint) * mix(light, vec3(1.2), glow), haze * light, cloud);
    FRAGCOLOR = vec4(color + cityColor.rgb * extra.a * (1.0 - day) * (1.0 - 0.7 * cloud), 1.0);
}
