#pragma once

// Layout seeds (LIDORRA_SEED) that tests rely on; the game fixture builds every game with
// kOpenRunSeed.

// Nothing stands near the line straight ahead of the start ball: a cat that runs ahead from
// the start leaves the ball and falls into the water (GamePathTest checks the layout).
constexpr unsigned int kOpenRunSeed = 267u;
