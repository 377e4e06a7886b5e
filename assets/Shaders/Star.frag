VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// Waves bent by other waves, which churn without a visible grid.
float Churn(vec3 p, float phase)
{
    p += sin(p.yzx * 1.31 + phase) * 0.9;
    p += sin(p.zxy * 2.17 - phase) * 0.45;
    return dot(sin(p), cos(p.yzx)) * 0.6;
}

void MAIN()
{
    float broad = Churn(point * 4.5, time * 0.07);
    float grain = Churn(point.zxy * 34.0 + broad, time * 0.35);
    float facing = max(dot(normalize(normal), normalize(toEye)), 0.0);
    float heat = 0.12 + 0.68 * facing + 0.13 * broad + 0.13 * grain;
    float spot = smoothstep(0.84, 1.02, -broad + grain * 0.09) * smoothstep(0.4, 0.2, abs(point.y));
    FRAGCOLOR = vec4(mix(flame.rgb, core.rgb, clamp(heat - spot * 0.7, 0.0, 1.0)) * (1.08 - 0.45 * spot), 1.0);
}
