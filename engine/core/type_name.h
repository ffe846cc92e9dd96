#pragma once

#include <string>
#include <typeinfo>

// A type's full name, with points between its scopes: "Events.Core.Init".
std::string TypeName(const std::type_info& type);

// Works for a type that is only declared.
template <class T>
std::string TypeName() {
    std::string name = TypeName(typeid(T*));
    name.pop_back();
    return name;
}
