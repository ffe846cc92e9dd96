// Lets the stand-ins answer on a later frame, as a real service would. What is pending ends with the application.
#pragma once

#include <functional>

// How a stand-in answers one kind of request. Tests set it.
struct AnswerStyle {
    int delayFrames = 2;
    bool fails = false;
};

namespace LaterAnswers {

// Gives the answer after the style's delay, and tells it whether to fail.
void Post(AnswerStyle style, std::function<void(bool fails)> answer);
// Once a frame. What an answer throws is logged.
void Deliver();

} // namespace LaterAnswers
