/*
 * Holds answers sorted by due frame and runs them when Deliver reaches that frame.
 */
#include "host/local_services/later_answers.h"

#include "engine/app/time.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

// By the frame on which each is due.
AppStatic<std::multimap<std::int64_t, std::function<void()>>> pending;

} // namespace

void LaterAnswers::Post(AnswerStyle style, std::function<void(bool fails)> answer) {
    // A style of 2 posted on frame 10 is due on frame 12. The minimum of 1 keeps an answer out of
    // the frame that asked.
    const std::int64_t dueFrame = std::int64_t{Time::FrameCount()} + std::max(style.delayFrames, 1);
    pending->emplace(dueFrame, std::bind_front(std::move(answer), style.fails));
}

void LaterAnswers::Deliver() {
    while (!pending->empty() && pending->begin()->first <= Time::FrameCount())
        Log::Guard(pending->extract(pending->begin()).mapped());
}
