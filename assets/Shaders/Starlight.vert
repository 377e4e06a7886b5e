VARYING vec2 uv;
VARYING vec4 paint;

// A star is a point, so a narrow lens must not enlarge it. Its size is given for a lens of 60 degrees.
void MAIN()
{
    uv = UV0;
    paint = COLOR;
    vec3 centre = NORMAL * dot(VERTEX, NORMAL);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(mix(centre, VERTEX, 1.732 / abs(PROJECTION_MATRIX[1][1])), 1.0);
}
