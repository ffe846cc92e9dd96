// The drawables that are enabled, in the order in which they became so. Joining and leaving take constant time, because
// pooled objects do both hundreds of times a second.
#pragma once

#include "engine/core/ref.h"

#include <vector>

class Drawable;

class DrawList final {
public:
    static DrawList& Current();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    // None of them is stale.
    const std::vector<Ref<Drawable>>& All();

private:
    void CloseGaps();

    std::vector<Ref<Drawable>> drawables;
    std::size_t gaps = 0;
};
