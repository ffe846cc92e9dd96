// Services of the phone's system: its version, the app's pages in the target store, and quitting.
#pragma once

namespace Utils {

class OS final {
public:
    // 0, with a log line, where there is none.
    static int GetAndroidApiLevel();
    static void OpenStorePage();
    // `seamless` asks for the in-app review in place of the store's rating page.
    static void OpenRatePage(bool seamless);
    static void QuitApp();
};

} // namespace Utils

using Utils::OS;
