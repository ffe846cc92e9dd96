/*
 * Finds objects by the end of their path and acts on them as a player could. Each query builds a
 * new view of the interface, so it reflects the screen at that moment.
 */
#include "tests/support/screen_test.h"

#include "tools/playtest/driver/visible_interface.h"

void ScreenTest::TapOn(std::string_view pathEnd) {
    const VisibleInterface visible;
    const SceneObject* target = visible.FindByPathEnd(pathEnd);
    if (!target || visible.FindCover(*target)) throw std::runtime_error("cannot tap " + std::string(pathEnd));
    Tap(VisibleInterface::CenterOf(*target));
}

bool ScreenTest::Sees(std::string_view pathEnd) {
    return VisibleInterface().FindByPathEnd(pathEnd) != nullptr;
}

void ScreenTest::AnswerStore(bool buy) {
    if (!RunUntil([] { return Sees("PurchaseSheet/Sheet/Buy"); }, 2)) throw std::runtime_error("no purchase sheet");
    // The button can be found while the sheet is still sliding, so the tap waits until its
    // position has settled.
    RunFor(0.5);
    TapOn(buy ? "PurchaseSheet/Sheet/Buy" : "PurchaseSheet/Sheet/Cancel");
    RunFor(0.2);
}

std::vector<std::string> ScreenTest::Texts() {
    return VisibleInterface().Texts();
}

void ScreenTest::AwaitOpening(bool (*isOpen)()) {
    if (!RunUntil(isOpen, 5)) throw std::runtime_error("the screen did not open");
    RunFor(0.8);
}
