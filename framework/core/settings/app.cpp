/*
 * Holds the one current AppConfig and replaces it whole, either on the first call of Config or
 * when an App component is described with a "config" table. The locale look-ups join its list of
 * names with the string tables that exist.
 */
#include "framework/core/settings/app.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "framework/services/remote_config/remote_config_manager.h"

#include <algorithm>

namespace {

AppStatic<std::optional<AppConfig>> currentConfig;

AppConfig LoadConfig(std::string_view table) {
    return ReadAs<AppConfig>(DataFiles::Table(table));
}

} // namespace

REGISTER_COMPONENT(App);

void App::Describe(Fields& fields) {
    if (std::string table; fields("config", table)) SetCurrentConfig(LoadConfig(table));
}

const AppConfig& App::Config() {
    // A configuration already set by a component is kept, and the default table is then not
    // loaded.
    if (!*currentConfig) SetCurrentConfig(LoadConfig("config/app"));
    return **currentConfig;
}

void App::SetCurrentConfig(AppConfig config) {
    *currentConfig = std::move(config);
}

bool App::RequireInternetConnection() {
    // The configured value is passed along as the fallback.
    return RemoteConfigManager::GetBool("force-internet", Config().RequireInternetConnection());
}

const StringTables::Locale* App::FindLocale(std::string_view localeName) {
    const std::vector<StringTables::Locale>& locales = StringTables::Locales();
    const auto found = std::ranges::find(locales, localeName, &StringTables::Locale::code);
    return found == locales.end() ? nullptr : &*found;
}

// Keeps the configured order and drops names without tables: "en" and "xx" give just "en" when
// "xx" has none.
std::vector<StringTables::Locale> App::GetEnabledLocales() {
    std::vector<StringTables::Locale> enabled;
    for (const std::string& name : Config().enabledLocales)
        if (const StringTables::Locale* locale = FindLocale(name)) enabled.push_back(*locale);
    return enabled;
}
