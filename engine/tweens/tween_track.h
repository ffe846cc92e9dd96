// The state behind a `Tween` handle: a stretch of time with a delay and loops, which drives a motion or, as a sequence,
// other tracks. It can be set to any time, forward or back; that is how sequences loop and how a tween completes early.
#pragma once

#include "engine/tweens/curve.h"
#include "engine/tweens/tween.h"

#include <memory>
#include <vector>

class TweenTrack final {
public:
    enum class LoopKind { RESTART, YOYO, INCREMENTAL };
    static constexpr int ENDLESS = -1;

    // A timer and a sequence have no motion.
    TweenTrack(const Referable& target, float seconds, std::unique_ptr<TweenMotion> motion);
    ~TweenTrack();
    // Drives a motion that lives as long as this track and beside it.
    void Drive(TweenMotion& placed) { motion = &placed; }

    bool IsActive() const { return !ended && target; }
    const Referable& Target() const { return *target; }
    // Compares addresses first: a walk over every track asks this of each, and its target's state lies elsewhere.
    bool HasTarget(const Referable& other) const { return targetAddress == &other && target; }

    void Advance(float gameSeconds, float realSeconds);
    void Restart();
    void Retarget(Vec3 to, float seconds);
    void Complete();
    void Kill() { ended = killed = true; }

    void Append(std::shared_ptr<TweenTrack> member);
    void Join(std::shared_ptr<TweenTrack> member) { Insert(lastAppendedAt, std::move(member)); }
    void Insert(double start, std::shared_ptr<TweenTrack> member);
    void AppendPause(float seconds);
    bool IsMember() const { return isMember; }

    Curve ease{Ease::OUT_QUAD};
    float delay = 0; // seconds
    int loops = 1;   // at least 1, or ENDLESS
    LoopKind loopKind = LoopKind::RESTART;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;

private:
    struct Member {
        double start; // seconds into the sequence's loop
        std::shared_ptr<TweenTrack> track;
    };

    // With delay and loops; infinite when endless.
    double Length() const;
    bool IsOverAt(double moment) const;
    bool IsBackward(int loopIndex) const { return loopKind == LoopKind::YOYO && loopIndex % 2 == 1; }

    // Shows the state at `moment`, seconds after the start of the delay.
    void Show(double moment);
    void ShowMotion(double timeInLoop);
    void ShowMembers(double timeInLoop);
    void EnterLoop(int wanted);
    // As a member: Show, with the callbacks that going there calls for.
    void Follow(double moment);

    Ref<const Referable> target;
    const Referable* targetAddress;
    std::unique_ptr<TweenMotion> ownMotion;
    TweenMotion* motion;         // ownMotion's, or one placed beside the track
    std::vector<Member> members; // in order of start
    double duration;             // seconds of one loop
    double lastAppendedAt = 0;
    double time = 0;        // seconds since the start of the delay
    double membersTime = 0; // the moment of the loop that the members show
    int loop = 0;
    bool begun = false;
    bool isMember = false;
    bool running = false; // as a member: its sequence has passed its start
    bool done = false;    // as a member: its sequence has passed its end
    bool ended = false;
    bool killed = false; // perhaps by one of its own members, and then the others must not act any more
};
