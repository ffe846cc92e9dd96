#include "engine/tweens/tween_track.h"

#include "engine/core/log.h"
#include "engine/tweens/tween_motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Frame times are rounded, and their sum must not cost a tween an extra frame.
constexpr double TOLERANCE = 1e-6;
constexpr double BEFORE_THE_START = -1;

// Takes a copy, since a callback may replace itself.
void Notify(Tween::Callback callback) {
    if (callback) Log::Guard(callback);
}

} // namespace

TweenTrack::TweenTrack(const Referable& target, float seconds, std::unique_ptr<TweenMotion> motion)
    : target(target), targetAddress(&target), ownMotion(std::move(motion)), motion(ownMotion.get()),
      duration(seconds > 0 ? seconds : 0) {}

TweenTrack::~TweenTrack() = default;

void TweenTrack::Advance(float gameSeconds, float realSeconds) {
    const float step = realTime ? realSeconds : gameSeconds;
    if (paused || step <= 0) return;
    time += step;
    if (time + TOLERANCE < delay) return;

    Show(time);
    if (onUpdate && IsActive()) Notify(onUpdate);
    // Asked only now, since the callback may have restarted or ended it.
    if (!IsActive() || !IsOverAt(time)) return;
    ended = true;
    Notify(onComplete);
}

void TweenTrack::Restart() {
    time = 0;
    paused = false;
    Show(BEFORE_THE_START);
}

void TweenTrack::Retarget(Vec3 to, float seconds) {
    if (!motion || !motion->Retarget(to)) return Log::Error("This tween has no end point to change.");
    duration = std::max(0.0f, seconds);
    time = delay;
    begun = false;
    relative = false;
}

void TweenTrack::Complete() {
    // Whatever is called from here on already finds it ended, and so cannot complete it a second time.
    ended = true;
    if (loops == ENDLESS) loops = loop + 1;
    Show(std::isinf(duration) ? time : Length());
    Notify(onUpdate);
    Notify(onComplete);
}

void TweenTrack::Append(std::shared_ptr<TweenTrack> member) {
    lastAppendedAt = duration;
    Join(std::move(member));
}

void TweenTrack::Insert(double start, std::shared_ptr<TweenTrack> member) {
    member->isMember = true;
    duration = std::max(duration, start + member->Length());
    members.insert(std::ranges::upper_bound(members, start, {}, &Member::start), {start, std::move(member)});
}

void TweenTrack::AppendPause(float seconds) {
    lastAppendedAt = duration;
    duration += std::max(0.0f, seconds);
}

double TweenTrack::Length() const {
    return loops == ENDLESS ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool TweenTrack::IsOverAt(double moment) const {
    return moment + TOLERANCE >= Length();
}

// Every tween in every frame: inline in Show.
inline void TweenTrack::ShowMotion(double timeInLoop) {
    if (!begun) motion->Begin(relative);
    const float share = timeInLoop < 0 ? 0 : timeInLoop >= duration ? 1 : static_cast<float>(timeInLoop / duration);
    motion->Apply(ease.Evaluate(share) + static_cast<float>(loopKind == LoopKind::INCREMENTAL ? loop : 0));
}

void TweenTrack::Show(double moment) {
    const double played = moment - delay;
    const bool early = played < -TOLERANCE;
    if (early && !begun) return;

    int wanted = 0;
    double timeInLoop = early ? BEFORE_THE_START : std::max(0.0, played);
    if (IsOverAt(moment)) {
        wanted = loops - 1;
        timeInLoop = duration;
    } else if (!early && duration > 0 && timeInLoop >= duration) {
        wanted = static_cast<int>(std::min<double>(timeInLoop / duration, std::numeric_limits<int>::max() - 1));
        timeInLoop -= wanted * duration;
    }

    if (members.empty())
        loop = wanted;
    else
        EnterLoop(wanted);
    if (IsBackward(loop)) timeInLoop = duration - timeInLoop;
    if (motion && !Log::Guard([&] { ShowMotion(timeInLoop); })) Kill();
    if (!members.empty() && !killed) ShowMembers(timeInLoop);
    begun = true;
}

// A sequence plays out every loop that it leaves, so that a long frame swallows none of its calls.
void TweenTrack::EnterLoop(int wanted) {
    for (; !members.empty() && loop < wanted && !killed; ++loop) {
        if (!IsBackward(loop)) ShowMembers(duration);
        if (!IsBackward(loop + 1) && !killed) ShowMembers(BEFORE_THE_START);
    }
    loop = wanted;
}

// Going back, the earliest member has the last word; going forward, the latest.
void TweenTrack::ShowMembers(double timeInLoop) {
    const bool back = timeInLoop < membersTime;
    membersTime = timeInLoop;
    for (size_t i = 0; i < members.size() && !killed; ++i) {
        const Member member = members[back ? members.size() - 1 - i : i];
        if (member.track->IsActive()) member.track->Follow(timeInLoop - member.start);
    }
}

void TweenTrack::Follow(double moment) {
    const bool wasRunning = std::exchange(running, moment + TOLERANCE >= delay);
    const bool wasDone = std::exchange(done, IsOverAt(moment));
    if ((!running && !wasRunning) || (done && wasDone)) return;

    Show(moment);
    if (running) Notify(onUpdate);
    if (done) Notify(onComplete);
}
