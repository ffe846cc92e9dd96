// Runs the function named LAYER over the whole tile. It follows the other files of this folder in one source.
#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 0, 1);
}
#else
uniform float tilePixels;
out vec4 result;

void main() {
    paint = vec4(0);
    LAYER(gl_FragCoord.xy / tilePixels * TILE);
    result = paint * terrain.w;
}
#endif
