/*
 * Get returns the screens that the last Open registered or, while there are none, one shared Blank
 * that inherits the base class's empty answers.
 */
#include "game/data/ui/account_screens.h"

#include "engine/core/app_static.h"

#include <stdexcept>

namespace {

class Blank final : public AccountScreens {};

AppStatic<AccountScreens*> opened;
AppStatic<Blank> blank;

} // namespace

AccountScreens& AccountScreens::Get() {
    return *opened ? **opened : *blank;
}

SceneObject& AccountScreens::FindObject(std::string_view path) const {
    throw std::out_of_range("No screens to hold \"" + std::string(path) + "\"");
}

void AccountScreens::Open(AccountScreens& screens) {
    *opened = &screens;
}

void AccountScreens::Close(const AccountScreens& screens) {
    // Only the registered screens can withdraw themselves: after Open(a) and Open(b), Close(a)
    // leaves b in place.
    if (*opened == &screens) *opened = nullptr;
}
