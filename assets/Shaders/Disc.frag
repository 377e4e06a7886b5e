VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// Gas that spirals into a black hole, hotter the nearer it is.
void MAIN()
{
    float angle = uv.x * 6.2831853;
    float streaks = sin(uv.y * 46.0 + 2.0 * sin(angle * 2.0 + uv.y * 9.0 + time * 0.7)) * sin(uv.y * 19.0 + angle * 3.0 + time * 1.4);
    float heat = 1.0 - uv.y;
    float strength = smoothstep(0.0, 0.06, uv.y) * heat * (0.85 + 0.25 * streaks);
    FRAGCOLOR = vec4(mix(flame.rgb, core.rgb, heat * heat * heat) * strength * 1.35, strength * 0.7);
}
