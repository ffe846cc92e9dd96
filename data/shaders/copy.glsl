// Stretches a picture over the whole target.

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D texture0;
out vec4 result;

void main() {
    result = texture(texture0, uv);
}
#endif
