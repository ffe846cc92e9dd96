// Floor layers that cover the ground: landforms and natural patterns.

// Soft patches of another tone.
void Mottle(vec2 p) { Wash(mid.rgb, smoothstep(0.2, 0.8, Noise(p, CELLS, SEED)) * Mask(p)); }

// Raised ground above LEVEL, with a lit lip, a cliff and its shadow.
void Terrace(vec2 p) {
    float height = Height(p), top = (LEVEL - height) * 9.0;
    Put((LEVEL - Height(p + TO_LIGHT * 1.7 * SIZE)) * 9.0, dark.rgb, 0.35);
    Put((LEVEL - Height(p + TO_LIGHT * 0.8 * SIZE)) * 9.0, mix(dark.rgb, mid.rgb, 0.25), 0.9);
    Put(top, mix(mid.rgb, light.rgb, 0.7), 1.0);
    Put(top + 0.1, mix(mid.rgb, light.rgb, 0.3 * smoothstep(LEVEL, LEVEL + 0.3, height)), 1.0);
}

// Liquid below LEVEL: a bright shore, a shaded bank, and depth in steps.
void Pool(vec2 p) {
    float shore = (Height(p) - LEVEL) * 9.0;
    Wash(light.rgb, 0.3 * AMOUNT * smoothstep(0.7, 0.0, shore));
    Put(shore - 0.06, light.rgb, 0.9);
    Put(shore, mid.rgb, 1.0);
    Put(shore + 0.45, dark.rgb, 0.3);
    Put(shore + 1.0, dark.rgb, 0.3);
    Put(max(shore, (LEVEL - Height(p + TO_LIGHT * SIZE)) * 9.0), dark.rgb, 0.7);
    Put(abs(shore + 0.25) - 0.06 * Noise(p, 22.0, SEED) + 0.025, light.rgb, 0.6);
}

// Dried mud or pack ice: slabs with dark joints.
void Plates(vec2 p) {
    vec2 q = Wobble(p, 0.4);
    vec3 plate = Voronoi(q);
    float mask = Mask(p), gap = 0.065 * SIZE * mask;
    Wash(plate.y > 0.5 ? light.rgb : dark.rgb, abs(plate.y - 0.5) * 0.35 * mask);
    Put(Voronoi(q + vec2(0, 0.1)).x - gap, light.rgb, 0.5 * mask);
    Put(plate.x - gap + 0.01, dark.rgb, 0.8 * mask);
}

// Rounded stones, or blisters, set in a dark bed.
void Cobbles(vec2 p) {
    vec3 stone = Voronoi(p);
    float gap = 0.07 * SIZE;
    Wash(dark.rgb, 0.75);
    Put(gap - stone.x, mix(dark.rgb, mid.rgb, 0.5), 1.0);
    float top = gap - min(stone.x, Voronoi(p - vec2(0, 0.16)).x);
    Put(top, mix(mid.rgb, light.rgb, 0.6), 1.0);
    Put(max(top, gap + 0.02 - Voronoi(p + vec2(-0.04, 0.07)).x), mix(mid.rgb, light.rgb, stone.y * 0.4 - stone.z * 0.2), 1.0);
    paint *= smoothstep(0.3, 0.5, Mask(p));
}

// A net of bright lines with a halo: magma, energy, or sunlight under water.
void Cracks(vec2 p) {
    float mask = Mask(p), joint = Voronoi(Wobble(p, 0.8)).x;
    float width = 0.11 * SIZE * mask * (0.3 + Noise(p, 11.0, SEED));
    Wash(mid.rgb, 0.5 * AMOUNT * mask * exp(-max(joint, 0.0) * 3.5));
    Put(joint - width * 1.7, dark.rgb, 0.6 * mask);
    Put(joint - width, mid.rgb, mask);
    Put(joint - width * 0.5 + 0.025, light.rgb, mask);
}

// Wandering lines: roots, blood vessels, ore.
void Veins(vec2 p) {
    float line = abs(Noise(Wobble(p, 1.3), CELLS, SEED) - 0.5) * TILE / CELLS;
    float width = 0.16 * SIZE * Mask(p) * smoothstep(0.2, 0.8, Noise(p, 7.0, SEED + 1.0)) - 0.02;
    Put(line - width * 1.6, dark.rgb, 0.4);
    Put(line - width, mid.rgb, 1.0);
    Put(line - width * 0.35 + 0.01, light.rgb, 0.7);
}

// Short crests, as wind leaves on sand or water.
void Ripples(vec2 p) {
    float wave = fract((p.y * CELLS + p.x * SLANT) / TILE + Noise(p, 9.0, SEED) * 1.5 + Noise(p, 24.0, SEED) * 0.25);
    float strength = smoothstep(0.7 - AMOUNT * 0.8, 1.1 - AMOUNT * 0.8, Noise(p, 12.0, SEED + 1.0)) * Mask(p);
    Put((abs(wave - 0.5) - 0.09 * SIZE * strength + 0.02) * 1.3, dark.rgb, 0.45 * strength);
    Put((abs(wave - 0.66) - 0.08 * SIZE * strength + 0.02) * 1.3, light.rgb, 0.7 * strength);
}

// Long ridges with a sharp crest and a shaded lee.
void Dunes(vec2 p) {
    float wave = fract((p.y * CELLS + p.x * SLANT) / TILE + (Noise(p, 5.0, SEED) + Noise(p, 11.0, SEED) * 0.2) * SIZE);
    float lee = 0.1 + 0.25 * Noise(p, 6.0, SEED + 1.0), span = TILE / CELLS;
    Wash(light.rgb, 0.55 * (1.0 - wave) * (1.0 - wave));
    Put((1.0 - lee - wave) * span, dark.rgb, 0.45);
    Put((0.95 - wave) * span, dark.rgb, 0.3);
    Put((0.5 - abs(wave - 0.5)) * span - 0.04, light.rgb, 0.9);
    paint *= Mask(p);
}

// Flowing bands in the three colours, curled round AMOUNT storms.
void Bands(vec2 p) {
    vec2 cell = floor(p / 8.0), fromEye = p - (cell + 0.5) * 8.0;
    vec3 storm = Hash(cell, 4.0, SEED);
    float twist = step(storm.x, AMOUNT) * (storm.y > 0.5 ? 4.5 : -4.5) * pow(max(0.0, 1.0 - length(fromEye) / 4.0), 1.6);
    vec2 q = p - fromEye + Turn(fromEye, twist);
    float flow = (q.y * CELLS + q.x * SLANT) / TILE + (Noise(q, 5.0, SEED) + Noise(q, 14.0, SEED) * 0.25) * SIZE;
    float band = fract(flow), span = TILE / CELLS;
    vec3 random = Hash(vec2(floor(flow), 0), 2.0, SEED);
    Put((abs(band - 0.25) - 0.12 - 0.1 * random.x) * span, mid.rgb, 1.0);
    Put((abs(band - 0.22) - 0.09 * Noise(q, 7.0, SEED + 2.0) + 0.01) * span, light.rgb, 0.8);
    Put((abs(band - 0.72) - 0.06 - 0.1 * Noise(q, 9.0, SEED + 3.0)) * span, dark.rgb, 0.55);
    paint *= Mask(p);
}

// Overlapping scales with a diamond marking.
void Scales(vec2 p) {
    vec2 q = p * CELLS / TILE;
    float side = TILE / CELLS;
    for (int i = -1; i < 3; i++) {
        float row = floor(q.y * 2.0) + float(i), shift = mod(row, 2.0) * 0.5;
        vec2 centre = vec2(floor(q.x - shift + 0.5) + shift, row * 0.5), local = (q - centre) * side;
        vec2 diamond = abs(fract(centre / CELLS * 3.0) - 0.5);
        float mark = diamond.x + diamond.y, radius = 0.56 * side;
        vec3 tone = mix(mid.rgb, mark < 0.3 ? dark.rgb : light.rgb, mark < 0.3 || abs(mark - 0.4) < 0.1 ? 0.4 : 0.0);
        Put(length(local + vec2(0, 0.08 * side)) - radius, dark.rgb, 0.6);
        Put(length(local) - radius, mix(tone, light.rgb, 0.5), 1.0);
        Put(length(local - vec2(0, 0.05 * side)) - radius * 0.97, tone * (0.97 - 0.14 * local.y / side), 1.0);
    }
    paint *= Mask(p);
}

// Heaped billows, each row in front of the one above it.
void Billows(vec2 p) {
    float side = TILE / CELLS;
    for (int i = 0; i < 9; i++) {
        vec2 cell = floor(p / side) + vec2(i % 3 - 1, 1 - i / 3);
        vec3 random = Hash(cell, CELLS, SEED);
        vec2 centre = (cell + 0.25 + 0.5 * random.xy) * side, local = p - centre;
        if (Mask(centre) < 0.5) continue;
        float lobes = abs(sin(atan(local.y, local.x) * 3.5 + random.x * TAU));
        float radius = side * (0.55 + 0.3 * random.z) * SIZE * (0.86 + 0.2 * lobes), edge = length(local) - radius;
        Put(length(local + TO_LIGHT) - radius, dark.rgb, 0.3);
        Put(edge, mix(mid.rgb, light.rgb, smoothstep(-0.5, 1.2, local.y / radius) * 0.7), 1.0);
        Put(max(edge, radius - length(local + TO_LIGHT * 0.4)), light.rgb, 0.9);
    }
}

// Diagonal glints, as on ice or glass.
void Sheen(vec2 p) {
    vec3 plate = Voronoi(p);
    float stripe = fract((p.x - p.y) * 0.25 + plate.y);
    Put(min(abs(stripe - 0.5) - 0.05, abs(stripe - 0.62) - 0.015) * 3.0, light.rgb,
        0.35 * smoothstep(0.2, 0.5, plate.x) * Mask(p));
}

// Flat faces of a cut gem.
void Facets(vec2 p) {
    vec3 plate = Voronoi(p);
    Wash(mix(dark.rgb, light.rgb, plate.y), 0.45);
    Put(plate.x - 0.35 * SIZE, Voronoi(p + TO_LIGHT * 0.1).x < plate.x ? light.rgb : dark.rgb, 0.35);
    Put(plate.x - 0.015, light.rgb, 0.8);
    paint *= Mask(p);
}
