/*
 * Turns the text of a data node into keys sorted by time, and reads a vector at a given time from
 * them. The constructor parses each key, checks the order and fills in missing ends, which leaves
 * a list that is never empty and starts at time 0. `At` relies on both. Bad text fails through the
 * node.
 */
#include "engine/animation/key_track.h"

#include "engine/assets/data_node.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace {

float ReadNumber(std::string_view text, const DataNode& node) {
    const std::optional<float> number = Strings::ParseFloat(Strings::Trim(text));
    if (!number) node.Fail('"' + std::string(text) + "\" is neither a number nor an ease");
    return *number;
}

} // namespace

KeyTrack::KeyTrack(const DataNode& node, Vec3 rest, bool loops) {
    for (const std::string_view text : Strings::Split(node.text, ',')) {
        const Key key = ReadKey(text, node);
        const bool inOrder = keys.empty() ? key.time >= 0 : key.time > keys.back().time;
        if (!inOrder || key.time > 1) node.Fail("the times of keys must rise, from 0 to at most 1");
        keys.push_back(key);
    }
    // The opening key also covers empty text, so the calls to `back` and `front` below have a key
    // to read.
    if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, rest});
    if (loops && keys.back().time < 1) keys.push_back({1, keys.front().value});
}

KeyTrack::Key KeyTrack::ReadKey(std::string_view text, const DataNode& node) {
    Key key;
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        key.time = ReadNumber(text.substr(0, colon), node);
        text.remove_prefix(colon + 1);
    }
    std::vector<std::string_view> words = Strings::Words(text);
    if (const std::optional<Ease> ease = words.empty() ? std::nullopt : ParseEnum<Ease>(words.back())) {
        key.ease = *ease;
        words.pop_back();
    }
    if (words.size() != 1 && words.size() != 3) node.Fail("a key has one number or three");
    for (int axis = 0; axis < 3; ++axis) {
        // With one word the index is 0 for each axis, so "2" becomes (2, 2, 2); with three it is
        // the axis itself.
        key.value[axis] = ReadNumber(words[axis % words.size()], node);
    }
    return key;
}

Vec3 KeyTrack::At(float time) const {
    // The search skips the first key, so `next[-1]` exists even for a negative time.
    const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time);
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float progress = Eased(next->ease, Math::InverseLerp(last.time, next->time, time));
    return Math::LerpUnclamped(last.value, next->value, progress);
}
