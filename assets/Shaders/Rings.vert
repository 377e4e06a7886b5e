VARYING vec2 uv;
VARYING vec3 offset;

void MAIN()
{
    uv = UV0;
    offset = mat3(MODEL_MATRIX) * VERTEX / length(MODEL_MATRIX[0].xyz);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
