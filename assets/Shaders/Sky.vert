VARYING vec2 uv;

void MAIN()
{
    uv = UV0;
    // Just in front of the far plane, whatever the size of the sphere.
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    POSITION.z = POSITION.w * 0.9999999;
}
