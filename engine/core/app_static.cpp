#include "engine/core/app_static.h"

#include <utility>

namespace {

AppStaticBase* youngest = nullptr;

} // namespace

void AppStaticBase::ResetAll() {
    // A destructor that uses a value which has already gone enlists a new one, and that goes next.
    while (youngest) std::exchange(youngest, youngest->older)->Reset();
}

void AppStaticBase::Enlist() {
    older = std::exchange(youngest, this);
}
