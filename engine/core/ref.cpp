#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

void Referable::Free(Lifeline* lifeline) {
    delete lifeline;
}

void Referable::ThrowUnusable(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error(wasSet ? "Used a " + name + " that has been destroyed"
                                  : "Used an unset reference to a " + name);
}
