/*
 * Reads a scene's tracks and cues and plays them against a time given from outside. Loading sorts
 * the cues and ties every path to an object under this one, so that playing needs no lookup by
 * path. AdvanceTo then poses all the tracks for the given time and fires the cues that are due,
 * with nextCue marking how far the script has come.
 */
#include "engine/effects/cutscenes/timeline.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>

REGISTER_COMPONENT(Timeline);

void Timeline::Key::Describe(Fields& fields) {
    fields.Required("at", time);
    fields("ease", ease);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("zoom", zoom);
    fields("alpha", alpha);
}

void Timeline::Track::Describe(Fields& fields) {
    fields.Required("object", path);
    fields.Elements("Key", keys);
    fields.Check(std::ranges::is_sorted(keys, {}, &Key::time), "the keys must be in the order of their times");
}

// Looks only at keys that set this property. Before the first of them its value holds, after the
// last that one's, and between two the later key's ease shapes the way. With keys at 1 and 3 s,
// time 2 gives a progress of 0.5 before easing.
template <class T>
std::optional<T> Timeline::Track::Sample(std::optional<T> Key::*property, float time) const {
    const Key* previous = nullptr;
    for (const Key& key : keys) {
        if (!(key.*property)) continue;
        // Strictly later, so the two times differ and the interval is never empty. Of two keys at
        // the same time the second wins once that time is reached, which makes a jump.
        if (key.time > time) {
            if (!previous) return key.*property;
            const float progress = Eased(key.ease, Math::InverseLerp(previous->time, key.time, time));
            return Math::LerpUnclamped(*(previous->*property), *(key.*property), progress);
        }
        previous = &key;
    }
    return previous ? previous->*property : std::nullopt;
}

void Timeline::Track::Pose(SceneObject& object, float time) const {
    if (const auto position = Sample(&Key::position, time)) object.SetLocalPosition(*position);
    if (const auto rotation = Sample(&Key::rotation, time)) object.SetLocalEulerAngles(*rotation);
    if (const auto scale = Sample(&Key::scale, time)) object.SetLocalScale(*scale);
    if (const auto zoom = Sample(&Key::zoom, time)) object.Get<Camera>().orthographicSize = *zoom;
    if (const auto alpha = Sample(&Key::alpha, time)) object.Get<CanvasGroup>().SetAlpha(*alpha);
}

void Timeline::Cue::Describe(Fields& fields) {
    fields.Required("at", time);
    fields("object", path);
    fields("active", active);
    fields("action", action);
    fields("argument", argument);
    fields.Reference("sound", sound, "sound");
    // A cue without a path has no target, and Fire uses the target for active and action, so such
    // a cue may only play a sound.
    fields.Check(!path.empty() || (!active && action.empty()), "the cue needs an object");
}

void Timeline::Describe(Fields& fields) {
    fields.Required("length", length);
    fields("volume", volume);
    fields.Elements("Track", tracks);
    fields.Elements("Cue", cues);
    // The steps below change the cues and need the objects beneath this one, so they run only on
    // loading.
    if (!fields.IsLoading()) return;
    // AdvanceTo stops at the first cue that isn't due, so the cues must be in order. Stable, so
    // that cues of the same moment keep the order in which they were written.
    std::ranges::stable_sort(cues, {}, &Cue::time);
    for (Track& track : tracks) track.target = Resolve(track.path, fields);
    for (Cue& cue : cues) {
        if (!cue.path.empty()) cue.target = Resolve(cue.path, fields);
    }
}

SceneObject& Timeline::Resolve(const std::string& path, const Fields& fields) const {
    SceneObject* found = Object().FindDescendant(path);
    // The dereference below relies on Fail not returning.
    if (!found) fields.Place().Fail("no object \"" + path + "\"");
    return *found;
}

// Tracks come first, so a cue finds the objects already posed for this time. One long step fires
// every cue it passed, in order, and each cue fires once because nextCue only rises.
void Timeline::AdvanceTo(float time) {
    for (const Track& track : tracks) track.Pose(*track.target, time);
    while (nextCue < cues.size() && cues[nextCue].time <= time) Fire(cues[nextCue++]);
}

void Timeline::Fire(const Cue& cue) {
    if (cue.active) cue.target->SetActive(*cue.active);
    if (!cue.action.empty()) {
        const std::any argument = cue.argument;
        // The argument is passed as a list of one std::any that holds a string, or as an empty
        // list if the cue gives none.
        if (!cue.target->CallAction(cue.action, {&argument, cue.argument.empty() ? 0U : 1U})) {
            throw DataError(cue.target->Path() + " has no action \"" + cue.action + "\"");
        }
    }
    if (const SoundEffect* sound = SoundLibrary::Find(cue.sound)) Play(*sound);
}

// A source of its own lets it ring on under the next, and end with the scene.
void Timeline::Play(const SoundEffect& sound) {
    AudioSource& source = SceneObject::Create(sound.id, &Object()).Add<AudioSource>();
    source.SetVolume(volume * sound.volume);
    source.Play(SoundLibrary::GetClip(sound.id));
}
