// The crowd that both physics benchmarks step: its sizes and speeds, so that the game's step and Box2D's meet the same
// scene.
#pragma once

constexpr float CHASER_RADIUS = 0.6f;
constexpr float HERO_SPEED = 8;
constexpr int SHOT_COUNT = 200;
constexpr int PICKUP_COUNT = 600;
constexpr int QUERY_COUNT = 50;
constexpr int SETTLING_STEPS = 600;
