// Tuning values that the operator can change in an installed game. A getter asks the service at the moment it is
// called, and gives the default when there is no such value or (with an error) when it does not convert.
// Events::Analytics::RemoteConfigReceived announces new values only at the next Events::Core::Init, so that nothing
// changes in the middle of a run or a menu.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <string>
#include <string_view>
#include <vector>

class RemoteConfigManager final : public Component, public Singleton<RemoteConfigManager> {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);

    // Items are separated by commas or spaces. One bad item gives the whole default.
    static std::vector<std::string> GetStringList(std::string_view key, std::vector<std::string> defaultValue);
    static std::vector<int> GetIntList(std::string_view key, std::vector<int> defaultValue);
    static std::vector<float> GetFloatList(std::string_view key, std::vector<float> defaultValue);
    static std::vector<bool> GetBoolList(std::string_view key, std::vector<bool> defaultValue);

    // "." is the decimal point and "," is skipped. Throws std::invalid_argument.
    static float ParseFloat(std::string_view text);
    // Ignores letter case.
    static bool ConfigEquals(std::string_view value, std::string_view other);

    // A development aid: acts as if the service had delivered new values.
    Routine SimulateRemoteConfigReceive();

private:
    void OnCreate() override;
    void Start() override;
    void OnInit();

    bool shouldUpdateConfigs = false;
};
