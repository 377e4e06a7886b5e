VARYING vec2 place;

// Turns the square to face the eye itself, so that the sphere hides a circle in its middle even at the edge of the
// view. `place` is in radii of that circle.
void MAIN()
{
    vec3 centre = MODEL_MATRIX[3].xyz;
    float size = length(MODEL_MATRIX[0].xyz);
    vec3 toEye = CAMERA_POSITION - centre;
    float nearness = min(size / reach / length(toEye), 0.95);
    vec3 across = normalize(cross(vec3(0.0001, 1.0, 0.0), toEye));
    vec3 corner = across * VERTEX.x + normalize(cross(toEye, across)) * VERTEX.y;
    place = VERTEX.xy * reach;
    POSITION = VIEWPROJECTION_MATRIX * vec4(centre + corner * size / sqrt(1.0 - nearness * nearness), 1.0);
}
