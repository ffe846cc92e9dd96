// Makes a manager reachable from anywhere, from its creation to its destruction.
//
//     class Kennel final : public Component, public Singleton<Kennel> { ... };
//     Kennel::Instance().Feed();
#pragma once

#include "engine/core/app_static.h"
#include "engine/core/type_name.h"

namespace Internal {
void ReportSecondInstance(std::string_view typeName);
[[noreturn]] void ThrowNoInstance(std::string_view typeName);
} // namespace Internal

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Throws when there is none.
    static T& Instance() {
        if (!Exists()) Internal::ThrowNoInstance(TypeName<T>());
        return static_cast<T&>(**instance);
    }

    static bool Exists() { return *instance != nullptr; }

protected:
    Singleton() { SetInstance(this); }

    ~Singleton() {
        if (*instance == this) *instance = nullptr;
    }

private:
    // A second instance is an error, but the newest wins.
    static void SetInstance(Singleton* newInstance) {
        if (Exists()) Internal::ReportSecondInstance(TypeName<T>());
        *instance = newInstance;
    }

    static inline AppStatic<Singleton*> instance;
};
