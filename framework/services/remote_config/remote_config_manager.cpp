/*
 * Fetches remote values as text from the analytics service and converts them to the type asked
 * for. The typed getters pass the text and a parser to Convert, which turns a parser's exception
 * into an error line and the default. Apart from that, the component tracks deliveries: the
 * service's listener sets shouldUpdateConfigs, and OnInit turns the flag into one
 * RemoteConfigReceived event.
 */
#include "framework/services/remote_config/remote_config_manager.h"

#include "engine/app/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/host.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/services.h"
#include "framework/core/events/event_manager.h"

#include <charconv>
#include <cmath>

namespace {

constexpr float SIMULATED_DELIVERY_DELAY = 0.01f; // seconds of real time

AnalyticsService& Service() {
    return Engine::GetHost().GetServices().Analytics();
}

// The parsers throw std::invalid_argument with a description of what is wrong.
template <class Number>
Number ParseNumber(std::string_view text) {
    // std::from_chars accepts no leading plus, so one is dropped here. In "+-5" it stays, so that
    // the text is refused instead of being read as -5.
    std::string_view digits = Strings::Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range) throw std::invalid_argument("the number is out of range");
    // Checking the end refuses text with a valid start, such as "12abc", or "4.5" for an int. The
    // last test refuses "inf" and "nan", which from_chars reads as floats.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number))
        throw std::invalid_argument("the text is not a number of that kind");
    return number;
}

bool ParseBool(std::string_view text) {
    if (RemoteConfigManager::ConfigEquals(text, "true")) return true;
    if (RemoteConfigManager::ConfigEquals(text, "false")) return false;
    // The bare text is enough, since the complaint from NotABool ends in "Received value" and
    // Convert appends this after a colon.
    throw std::invalid_argument(std::string(text));
}

// GetFloat sends its default through this text, so six decimals are what survives of it.
std::string FloatText(float value) {
    return Format("{0:F6}", value);
}

std::vector<std::string> SplitItems(std::string_view text) {
    const std::string spaced = Strings::Replace(text, ",", " ");
    // The views point into the local string, so the items are copied into strings before it goes
    // away.
    const std::vector<std::string_view> items = Strings::Words(spaced);
    return {items.begin(), items.end()};
}

// `complaint` opens the error line; the parser's description ends it.
template <class T, class Parse>
T Convert(const std::string& text, T defaultValue, Parse parse, const std::string& complaint) {
    // Catches std::invalid_argument alone; a parser that throws anything else would pass its
    // exception on to the getter's caller.
    try {
        return parse(text);
    } catch (const std::invalid_argument& failure) {
        Log::Error(Format("{0}: {1}", complaint, failure.what()));
        return defaultValue;
    }
}

template <class T, class Parse>
std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue, Parse parse, const std::string& complaint) {
    const auto parseItems = [&](std::string_view list) {
        std::vector<T> values;
        // A bad item throws out of the whole loop, so Convert drops the items already read and no
        // partial list gets out.
        for (const std::string& item : SplitItems(list)) values.push_back(parse(item));
        return values;
    };
    const std::string text = RemoteConfigManager::GetString(key, "");
    return text.empty() ? defaultValue : Convert(text, defaultValue, parseItems, complaint);
}

std::string CannotConvert(std::string_view key, std::string_view what) {
    return Format("Error converting remote config \"{0}\" {1}", key, what);
}

std::string NotABool(std::string_view key, std::string_view what) {
    return Format(R"(Value of remote config with key "{0}" did not match "True" or "False". Received {1})", key, what);
}

} // namespace

REGISTER_COMPONENT(RemoteConfigManager);

void RemoteConfigManager::OnCreate() {
    // The service may call the listener after this component is gone, hence the Ref that is tested
    // first.
    Service().SetRemoteValuesListener([self = Ref<RemoteConfigManager>(this)] {
        if (self) self->shouldUpdateConfigs = true;
    });
}

void RemoteConfigManager::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &RemoteConfigManager::OnInit);
    // A delivery between OnCreate and Start is not announced. The getters ask the service directly
    // and do not depend on the flag.
    shouldUpdateConfigs = false;
}

void RemoteConfigManager::OnInit() {
    // However many deliveries came since the last Init, they give a single event.
    if (!shouldUpdateConfigs) return;
    EventManager::Call<Events::Analytics::RemoteConfigReceived>();
    shouldUpdateConfigs = false;
}

// Raises the flag alone and changes no value, so the next Init announces whatever the service
// holds then.
Routine RemoteConfigManager::SimulateRemoteConfigReceive() {
    co_await RealSeconds(SIMULATED_DELIVERY_DELAY);
    shouldUpdateConfigs = true;
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Service().GetRemoteValue(key, defaultValue);
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue) {
    // The default travels as text, so a missing value takes the same way through the parser as a
    // delivered one.
    const std::string text = GetString(key, std::to_string(defaultValue));
    return Convert(text, defaultValue, ParseNumber<int>, CannotConvert(key, R"(to "int")"));
}

float RemoteConfigManager::GetFloat(std::string_view key, float defaultValue) {
    const std::string text = GetString(key, FloatText(defaultValue));
    return Convert(text, defaultValue, ParseFloat, CannotConvert(key, Format(R"(with value "{0}" to "float")", text)));
}

bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) {
    return Convert(GetString(key, defaultValue ? "True" : "False"), defaultValue, ParseBool, NotABool(key, "value"));
}

std::vector<std::string> RemoteConfigManager::GetStringList(std::string_view key,
                                                            std::vector<std::string> defaultValue) {
    const std::string text = GetString(key, "");
    return text.empty() ? std::move(defaultValue) : SplitItems(text);
}

std::vector<int> RemoteConfigManager::GetIntList(std::string_view key, std::vector<int> defaultValue) {
    return GetList(key, std::move(defaultValue), ParseNumber<int>, CannotConvert(key, R"(to "int" list)"));
}

std::vector<float> RemoteConfigManager::GetFloatList(std::string_view key, std::vector<float> defaultValue) {
    // SplitItems cuts at commas before ParseFloat sees them, so "1,500" is the two items 1 and 500
    // here, but 1500 in GetFloat.
    return GetList(key, std::move(defaultValue), ParseFloat, CannotConvert(key, R"(to "float" list)"));
}

std::vector<bool> RemoteConfigManager::GetBoolList(std::string_view key, std::vector<bool> defaultValue) {
    return GetList(key, std::move(defaultValue), ParseBool, NotABool(key, "element value"));
}

float RemoteConfigManager::ParseFloat(std::string_view text) {
    // Commas are taken as thousands separators: "1,234.5" gives 1234.5, and "0,5" gives 5.
    return ParseNumber<float>(Strings::Replace(text, ",", ""));
}

bool RemoteConfigManager::ConfigEquals(std::string_view value, std::string_view other) {
    return Strings::ToLower(value) == Strings::ToLower(other);
}
