/*
 * Keeps logging, formatting and throwing out of the Singleton template, so its header needs
 * neither the logger nor the formatter.
 */
#include "framework/core/lifecycle/singleton.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

#include <stdexcept>

void Internal::ReportSecondInstance(std::string_view typeName) {
    Log::Error(Format("Multiple instances of singleton {0}", typeName));
}

void Internal::ThrowNoInstance(std::string_view typeName) {
    throw std::logic_error(Format("There is no {0} in the scene", typeName));
}
