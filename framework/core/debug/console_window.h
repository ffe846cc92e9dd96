// The console's window: the latest lines of the log above a command line.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <deque>
#include <string>

class ScrollView;
class Text;
class TextField;

class ConsoleWindow final : public Component, public Singleton<ConsoleWindow> {
public:
    void Describe(Fields& fields) override;

    bool IsOpen() const;
    void Open();
    void Close();

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnLog(Log::Level level, std::string_view message);
    void OnSubmit(const std::string& line);

    Ref<SceneObject> window;
    Ref<ScrollView> log;
    Ref<Text> logText;
    Ref<TextField> commandLine;
    std::deque<std::string> lines; // marked up
    bool linesChanged = false;
};
