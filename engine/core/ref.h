#pragma once

// References that can go stale. The scene owns its objects and components; everyone else holds a `Ref`, which tests
// false once its target is destroyed and throws if it is used then.

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

// The base of whatever a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() : lifeline(NewLifeline()) {}
    ~Referable() {
        Expire();
        Release(lifeline);
    }

    // Makes every `Ref` to this test false.
    void Expire() { lifeline->alive = false; }

private:
    template <class>
    friend class Ref;

    struct Lifeline {
        int holders = 1;
        bool alive = true;
    };

    static void Release(Lifeline* lifeline) {
        if (lifeline && --lifeline->holders == 0) Free(lifeline);
    }
    static Lifeline* NewLifeline();
    static void Free(Lifeline* lifeline);
    [[noreturn]] static void ThrowUnusable(const std::type_info& pointerType, bool wasSet);

    Lifeline* lifeline;
};

// T need only be declared, except where a `Ref` is made from a T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer ? static_cast<const Referable*>(pointer)->lifeline : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.target, other.lifeline) {}
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), lifeline(std::exchange(other.lifeline, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() { Referable::Release(lifeline); }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    // Null when empty or stale.
    T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!*this) Referable::ThrowUnusable(typeid(T*), lifeline != nullptr);
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Ref(T* target, Referable::Lifeline* lifeline) : target(target), lifeline(lifeline) {
        if (lifeline) ++lifeline->holders;
    }

    T* target = nullptr;
    Referable::Lifeline* lifeline = nullptr;
};
