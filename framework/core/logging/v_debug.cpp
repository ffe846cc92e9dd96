/*
 * Joins the arguments handed over by the header's templates into one line and passes it to the
 * engine's log as information or error.
 */
#include "framework/core/logging/v_debug.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "framework/core/utils/v_collection.h"

bool VDebug::IsEditor() {
    return Engine::IsDevelopment();
}

void VDebug::WriteInfo(std::initializer_list<FormatArg> values) {
    Log::Info(VCollection::ToString(values, ", "));
}

void VDebug::WriteError(std::initializer_list<FormatArg> values) {
    Log::Error(VCollection::ToString(values, ", "));
}
