/*
 * Starts tweens, shapes them through handles and moves them on once a frame. Each new track goes
 * onto one shared list, which owns it, while the handle holds a weak pointer and reaches the track
 * only as long as it is active. A track taken into a sequence is dropped from the list at the next
 * walk and is then owned and moved by the sequence. Ending a track merely flags it until
 * AdvanceAll removes it, so callbacks may start, kill or chain tweens in the middle of that walk.
 */
#include "engine/tweens/tween.h"

#include "engine/core/app_static.h"
#include "engine/core/prefetch.h"
#include "engine/tweens/tween_motion.h"

#include <algorithm>

namespace {

using TrackPointer = std::shared_ptr<TweenTrack>;

// Of a motion that lies beside its track, what a frame's walk asks for with the track; most motions fit.
constexpr size_t PLACED_MOTION_BYTES = 96;

// A track beside its target's address, so that a walk for one target reads only the tracks of that address.
struct Playing {
    // Compared but never followed, since the target may be gone. HasTarget then rejects an old
    // entry whose address a new object has taken.
    const Referable* target;
    TrackPointer track;
};

// Oldest first. Callbacks add to it, so it is walked by index and only AdvanceAll removes from it.
AppStatic<std::vector<Playing>> playing;

bool PlaysAlone(const TweenTrack& track) {
    return track.IsActive() && !track.IsMember();
}

// Leaves out the tweens that `act` itself starts.
template <typename Act>
void ForEachPlayingOn(const Referable& target, Act act) {
    const std::vector<Playing>& tracks = *playing;
    // With the count fixed first, a Complete whose callback starts another tween on the same
    // target cannot go on to complete that one too, perhaps without end.
    for (size_t i = 0, count = tracks.size(); i < count; ++i) {
        if (tracks[i].target != &target) continue;
        // Refers to the track, not to its entry, which moves when a callback makes the vector
        // grow.
        TweenTrack& each = *tracks[i].track;
        if (each.HasTarget(target) && PlaysAlone(each)) act(each);
    }
}

template <typename T>
Tween PlayValue(const Referable& owner, T from, T to, float seconds, Tween::Setter<T> set) {
    // The given start poses as the property's current value, so Relative works here too: from 2 to
    // 3 then ends at 5.
    return TweenProperty(
        owner, to, seconds, [from] { return from; }, std::move(set));
}

} // namespace

template <typename Change>
Tween Tween::Edit(Change change) const {
    if (IsActive()) change(*shared);
    return *this;
}

Tween Tween::Play(const Referable& target, float seconds, std::unique_ptr<TweenMotion> motion) {
    return Start(target, std::make_shared<TweenTrack>(target, seconds, std::move(motion)));
}

Tween Tween::Start(const Referable& target, const std::shared_ptr<TweenTrack>& track) {
    // Appended behind the count that a running AdvanceAll took, so a tween started by a callback
    // first advances in the next frame.
    return Tween(playing->emplace_back(&target, track).track);
}

Tween Tween::Value(const Referable& owner, float from, float to, float seconds, Setter<float> set) {
    return PlayValue(owner, from, to, seconds, std::move(set));
}

Tween Tween::Value(const Referable& owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set) {
    return PlayValue(owner, from, to, seconds, std::move(set));
}

Tween Tween::Value(const Referable& owner, Vec3 from, Vec3 to, float seconds, Setter<Vec3> set) {
    return PlayValue(owner, from, to, seconds, std::move(set));
}

Tween Tween::Value(const Referable& owner, Color from, Color to, float seconds, Setter<Color> set) {
    return PlayValue(owner, from, to, seconds, std::move(set));
}

Tween Tween::Timer(const Referable& owner, float seconds, Callback then) {
    return Play(owner, seconds, nullptr).OnComplete(std::move(then));
}

Tween Tween::Sequence(const Referable& owner) {
    // The zero length grows as members and pauses are added. Still empty at its first step, it is
    // over at once and takes no more members.
    return Play(owner, 0, nullptr);
}

Tween Tween::Then(const Tween& member) const {
    return Edit([&](TweenTrack& self) {
        // The test also keeps a null pointer from Append. The member's length is read now, so its
        // delay and loops must be set before: a delay of 0.5 and two loops of 1 second add 2.5.
        if (member.IsActive()) self.Append(member.track.lock());
    });
}

Tween Tween::With(const Tween& member) const {
    return Edit([&](TweenTrack& self) {
        // Starts where the last Then, Call or Wait began: after Wait(1) it runs alongside the
        // pause, not behind it.
        if (member.IsActive()) self.Join(member.track.lock());
    });
}

Tween Tween::At(float seconds, const Tween& member) const {
    return Edit([&](TweenTrack& self) {
        if (member.IsActive()) self.Insert(seconds, member.track.lock());
    });
}

Tween Tween::Wait(float seconds) const {
    return Edit([&](TweenTrack& self) { self.AppendPause(seconds); });
}

Tween Tween::Call(Callback callback) const {
    // Made inside Edit, so that an ended sequence leaves no stray timer playing by itself.
    return Edit([&](TweenTrack& self) { Then(Timer(self.Target(), 0, std::move(callback))); });
}

Tween Tween::CallAt(float seconds, Callback callback) const {
    return Edit([&](TweenTrack& self) { At(seconds, Timer(self.Target(), 0, std::move(callback))); });
}

Tween Tween::Ease(::Ease ease, std::optional<float> strength) const {
    return Ease(Curve(ease, strength));
}

Tween Tween::Ease(const Curve& curve) const {
    return Edit([&](TweenTrack& self) { self.ease = curve; });
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](TweenTrack& self) { self.delay = std::max(0.0f, seconds); });
}

Tween Tween::RealTime() const {
    return Edit([&](TweenTrack& self) { self.realTime = true; });
}

Tween Tween::Relative() const {
    return Edit([&](TweenTrack& self) { self.relative = true; });
}

Tween Tween::Loops(int count) const {
    // Zero becomes one because Show takes `loops - 1` as the last loop, which must not be
    // negative.
    return Edit([&](TweenTrack& self) { self.loops = count < 0 ? TweenTrack::ENDLESS : std::max(1, count); });
}

Tween Tween::Forever() const {
    return Edit([&](TweenTrack& self) { self.loops = TweenTrack::ENDLESS; });
}

Tween Tween::Yoyo() const {
    return Edit([&](TweenTrack& self) { self.loopKind = TweenTrack::LoopKind::YOYO; });
}

Tween Tween::Incremental() const {
    return Edit([&](TweenTrack& self) { self.loopKind = TweenTrack::LoopKind::INCREMENTAL; });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Edit([&](TweenTrack& self) { self.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Edit([&](TweenTrack& self) { self.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    // The order matters: `shared` dangles once the track is freed and is null in an empty handle,
    // and both cases count as expired.
    return !track.expired() && shared->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !shared->paused;
}

void Tween::Pause() const {
    // Advance alone reads this flag; a member is moved through Follow, so its sequence carries it
    // on regardless.
    Edit([&](TweenTrack& self) { self.paused = true; });
}

void Tween::Resume() const {
    Edit([&](TweenTrack& self) { self.paused = false; });
}

void Tween::Restart() const {
    Edit([&](TweenTrack& self) { self.Restart(); });
}

void Tween::Retarget(Vec3 to, float seconds) const {
    Edit([&](TweenTrack& self) { self.Retarget(to, seconds); });
}

void Tween::Kill() const {
    Edit([&](TweenTrack& self) { self.Kill(); });
}

void Tween::Complete() const {
    Edit([&](TweenTrack& self) { self.Complete(); });
}

void Tween::KillAll(const Referable& target) {
    ForEachPlayingOn(target, [](TweenTrack& each) { each.Kill(); });
}

void Tween::CompleteAll(const Referable& target) {
    ForEachPlayingOn(target, [](TweenTrack& each) { each.Complete(); });
}

void Tween::Reserve(int count) {
    playing->reserve(count);
}

// Those that stop playing alone as they advance leave the list at once; those that a later one's callback stops leave
// it in the next frame. The list keeps its order, and every entry stays valid for the callbacks' walks.
void Tween::AdvanceAll(float gameSeconds, float realSeconds) {
    std::vector<Playing>& tracks = *playing;
    const size_t count = tracks.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i + FETCH_AHEAD < count)
            FetchSoon(tracks[i + FETCH_AHEAD].track.get(), sizeof(TweenTrack) + PLACED_MOTION_BYTES);
        TweenTrack& each = *tracks[i].track;
        // Drops what ended or joined a sequence since the last walk; a sequence holds its own
        // pointer to the member.
        if (!PlaysAlone(each)) continue;
        each.Advance(gameSeconds, realSeconds);
        // Swapping instead of moving leaves no null entry behind for a callback's walk.
        if (PlaysAlone(each)) std::swap(tracks[kept++], tracks[i]);
    }
    // Entries from `count` on were added by callbacks and stay. If B of A B C D ends while E is
    // added, the swaps give A C D B E, and only index 3 is erased.
    tracks.erase(tracks.begin() + std::ptrdiff_t(kept), tracks.begin() + std::ptrdiff_t(count));
}
