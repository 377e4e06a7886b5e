VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

void MAIN()
{
    vec4 ground = texture(surface, uv);
    vec4 extra = texture(detail, uv);
    float cloud = texture(detail, uv + vec2(time / 1800.0, 0.0)).b * cloudColor.a;

    vec3 n = normalize(normal);
    vec3 east = normalize(vec3(n.z, 0.0, -n.x) + 1e-5);
    vec3 bumped = normalize(n - east * (extra.r - 0.5) * 2.0 - cross(east, n) * (extra.g - 0.5) * 2.0);
    float height = dot(n, sunDirection);
    float day = smoothstep(-0.12, 0.25, height);
    float lit = pow(max(mix(dot(bumped, sunDirection), height, cloud), 0.0) * 0.9 + 0.1, 0.6) * day;
    float glint = pow(max(dot(n, normalize(normalize(toEye) + sunDirection)), 0.0), 70.0) * ground.a * 0.35;

    vec3 haze = mix(cloudColor.rgb, vec3(0.42, 0.36, 0.26), clamp(pollution, 0.0, 1.0));
    vec3 color = mix(ground.rgb + glint, haze, cloud) * (ambient + sunColor * lit);
    FRAGCOLOR = vec4(color + cityColor.rgb * extra.a * (1.0 - day) * (1.0 - 0.7 * cloud), 1.0);
}
