// Ways out of the game: web pages, other apps and the store's review flow.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// A request to one particular app.
struct AppIntent {
    enum class Action { VIEW, EDIT };

    Action action = Action::VIEW;
    std::string address;
    std::string package; // of the app that should answer
};

class PageOpener {
public:
    // Hears the name of an error code, or an empty text for success.
    using ReviewCallback = std::function<void(std::string_view error)>;

    virtual ~PageOpener() = default;

    // Opens the address in whichever app claims it, if any.
    virtual void Open(std::string_view address) = 0;
    // False when that app is not installed.
    virtual bool Start(const AppIntent& intent) = 0;

    // The in-app review takes two steps: preparing it, then showing it.
    virtual void RequestReview(ReviewCallback done) = 0;
    virtual void LaunchReview(ReviewCallback done) = 0;

    // The API level of the phone's system; throws where there is none to be had.
    virtual int ApiLevel() const = 0;
};
