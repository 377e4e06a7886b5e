VARYING vec2 uv;
VARYING vec4 paint;

// A star is a point, so it is sized on the screen: no lens enlarges it, or stretches it at the edge of the view.
void MAIN()
{
    uv = UV0;
    paint = COLOR;
    vec3 centre = NORMAL * dot(VERTEX, NORMAL);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(centre, 1.0);
    vec2 aspect = vec2(abs(PROJECTION_MATRIX[0][0] / PROJECTION_MATRIX[1][1]), 1.0);
    POSITION.xy += (UV0 * 2.0 - 1.0) * aspect * distance(VERTEX, centre) * 1.35 * POSITION.w;
}
