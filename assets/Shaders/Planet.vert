VARYING vec2 uv;
VARYING vec3 normal;
VARYING vec3 eastward;
VARYING vec3 halfway;

void MAIN()
{
    uv = UV0;
    normal = normalize(NORMAL_MATRIX * NORMAL);
    float longitude = UV0.x * 6.2831853;
    eastward = normalize(NORMAL_MATRIX * vec3(-sin(longitude), 0.0, -cos(longitude)));
    halfway = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz) + sunDirection;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
