// What every floor layer shares. A layer paints one square tile of TILE units, lit from the upper left. All its
// noise wraps at the tile's edges, so counts across the tile (`cells`) are whole numbers.
uniform vec4 dark;
uniform vec4 mid;
uniform vec4 light;
uniform vec4 pattern; // cells, size, amount, seed
uniform vec4 terrain; // above, below, the floor's seed, opacity
uniform vec2 detail;  // level, slant

#define CELLS pattern.x
#define SIZE pattern.y
#define AMOUNT pattern.z
#define SEED pattern.w
#define LEVEL detail.x
#define SLANT detail.y

const float TILE = 32.0;
const float TAU = 6.2831853;
const float PIXEL = 0.04;              // width of an edge, in units
const vec2 TO_LIGHT = vec2(-0.08, 0.3); // where the thing that shades a point stands

vec4 paint; // premultiplied

float Inside(float distance) { return clamp(0.5 - distance / PIXEL, 0.0, 1.0); }
void Wash(vec3 color, float alpha) { paint = mix(paint, vec4(color, 1.0), alpha); }
void Put(float distance, vec3 color, float alpha) { Wash(color, alpha * Inside(distance)); }

vec2 Turn(vec2 p, float angle) { return mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * p; }

float Box(vec2 p, vec2 extent, float rounding) {
    vec2 q = abs(p) - extent + rounding;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - rounding;
}

vec3 Hash(vec2 cell, float cells, float seed) {
    uvec3 v = uvec3(mod(cell + 0.5, cells), seed + cells * 7.0) * 1664525u + 1013904223u;
    v.x += v.y * v.z; v.y += v.z * v.x; v.z += v.x * v.y;
    v ^= v >> 16u;
    v.x += v.y * v.z; v.y += v.z * v.x; v.z += v.x * v.y;
    return vec3(v >> 8u) / 16777216.0;
}

float Noise(vec2 p, float cells, float seed) {
    p *= cells / TILE;
    vec2 i = floor(p), f = smoothstep(0.0, 1.0, p - i);
    return mix(mix(Hash(i, cells, seed).x, Hash(i + vec2(1, 0), cells, seed).x, f.x),
               mix(Hash(i + vec2(0, 1), cells, seed).x, Hash(i + 1.0, cells, seed).x, f.x), f.y);
}

// The lie of the land, about 0.2 to 0.8: the same for all layers of a floor.
float Height(vec2 p) {
    float seed = terrain.z;
    return Noise(p, 4.0, seed) * 0.6 + Noise(p + 3.0, 8.0, seed) * 0.28 + Noise(p + 1.0, 19.0, seed) * 0.09 +
           Noise(p, 43.0, seed) * 0.03;
}

// 1 between the heights that the layer is confined to, fading to 0 at them.
float Mask(vec2 p) {
    float height = Height(p);
    return smoothstep(terrain.x, terrain.x + 0.06, height) * smoothstep(-terrain.y, 0.06 - terrain.y, -height);
}

vec2 Wobble(vec2 p, float reach) { return p + (vec2(Noise(p, 16.0, 8.0), Noise(p, 16.0, 9.0)) - 0.5) * reach; }

// x: distance to the nearest joint; y: a random number for the plate; z: how far the point lies toward its shaded side.
vec3 Voronoi(vec2 p) {
    p *= CELLS / TILE;
    vec2 nearest = vec2(9), home = vec2(0);
    for (int i = 0; i < 9; i++) {
        vec2 cell = floor(p) + vec2(i % 3 - 1, i / 3 - 1);
        vec2 to = cell + 0.1 + 0.8 * Hash(cell, CELLS, SEED).xy - p;
        if (dot(to, to) < dot(nearest, nearest)) { nearest = to; home = cell; }
    }
    float edges = 0.0;
    for (int i = 0; i < 25; i++) {
        vec2 cell = home + vec2(i % 5 - 2, i / 5 - 2);
        vec2 to = cell + 0.1 + 0.8 * Hash(cell, CELLS, SEED).xy - p;
        if (i != 12) edges += exp(-22.0 * dot(0.5 * (nearest + to), normalize(to - nearest)));
    }
    return vec3(-log(edges) / 22.0 * TILE / CELLS, Hash(home, CELLS, SEED).z, nearest.y - nearest.x * 0.6);
}

// Places a thing of that reach in some cells. Gives the point relative to it, and three random numbers for it.
bool Scatter(vec2 p, float reach, out vec2 local, out vec3 random) {
    float side = TILE / CELLS;
    vec2 cell = floor(p / side);
    vec3 jitter = Hash(cell, CELLS, SEED + 50.0);
    vec2 centre = (cell + 0.5) * side + (jitter.xy - 0.5) * max(0.0, side - 2.0 * reach);
    random = Hash(cell, CELLS, SEED);
    local = p - centre;
    return jitter.z < AMOUNT && Mask(centre) > 0.9;
}
