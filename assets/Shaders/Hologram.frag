VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

// An emblem of light: its picture's bright parts take the primary colour and its dark parts the secondary, with
// drifting scan lines.
void MAIN()
{
    vec4 texel = texture(picture, uv);
    float light = dot(texel.rgb, vec3(0.3, 0.55, 0.15)) / max(texel.a, 0.001);
    vec3 color = mix(secondaryColor.rgb, primaryColor.rgb, smoothstep(0.25, 0.75, light));
    float scan = 0.8 + 0.2 * sin(uv.y * 90.0 - time * 4.0);
    float strength = texel.a * 0.6 * scan;
    FRAGCOLOR = vec4(color * strength, strength * 0.35);
}
