/*
 * Makes a compiler's type name readable, or keeps the raw one if demangling fails.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/core/strings.h"

std::string TypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // The anonymous namespace goes first, while its "::" still matches.
    return Strings::Replace(Strings::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""),
                            "::", ".");
}
