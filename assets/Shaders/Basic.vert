VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 toEye;
VARYING vec3 point;
VARYING vec4 paint;

void MAIN()
{
    uv = UV0;
    normal = NORMAL_MATRIX * NORMAL;
    toEye = CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    point = VERTEX;
    paint = COLOR;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
