// A vector that changes over a clip. Data writes it as "time: x y z [ease]" keys parted by commas, with times in shares
// of the clip: "0.4: -120 0 0, 0.5: 30 0 0 IN_QUAD". One number stands for all three, and a value without a time holds
// throughout.
#pragma once

#include "engine/core/math.h"
#include "engine/tweens/ease.h"

#include <vector>

struct DataNode;

class KeyTrack final {
public:
    // Unless keys say otherwise it starts from `rest`, and in a looping clip it returns to its start.
    KeyTrack(const DataNode& node, Vec3 rest, bool loops);

    Vec3 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value{0};
        Ease ease = Ease::IN_OUT_SINE; // of the way to this key
    };

    static Key ReadKey(std::string_view text, const DataNode& node);

    std::vector<Key> keys; // the first at time 0
};
