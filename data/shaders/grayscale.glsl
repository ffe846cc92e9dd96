// A camera's post pass: drains the picture's colour by `_bwBlend`.

#ifdef VERTEX
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D texture0;
uniform float _bwBlend;
out vec4 result;

void main() {
    result = texelFetch(texture0, ivec2(gl_FragCoord.xy), 0);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), _bwBlend);
}
#endif
