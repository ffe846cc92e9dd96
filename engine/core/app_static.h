#pragma once

// The one kind of mutable static state. The value is made on first use and destroyed when the application ends, so a
// process can run one application after another:
//
//     AppStatic<std::vector<Listener>> listeners;
//     listeners->push_back(...);

class AppStaticBase {
public:
    // Destroys every value, the youngest first.
    static void ResetAll();

protected:
    constexpr AppStaticBase() = default;
    ~AppStaticBase() = default;

    void Enlist();
    virtual void Reset() = 0;

private:
    AppStaticBase* older = nullptr;
};

template <class T>
class AppStatic final : AppStaticBase {
public:
    constexpr AppStatic() = default;
    AppStatic(const AppStatic&) = delete;
    AppStatic& operator=(const AppStatic&) = delete;

    T& operator*() { return value ? *value : Create(); }
    T* operator->() { return &**this; }

private:
    [[gnu::noinline]] T& Create() {
        value = new T();
        Enlist();
        return *value;
    }

    void Reset() override {
        T* old = value;
        value = nullptr;
        delete old;
    }

    T* value = nullptr;
};
