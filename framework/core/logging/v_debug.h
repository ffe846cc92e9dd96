// The logging front of game and framework code. The arguments (numbers, texts, flags and named enums) are joined with
// ", ". Nothing here throws or stops the program.
#pragma once

#include "engine/core/color.h"
#include "engine/core/format.h"

#include <functional>
#include <initializer_list>

class VDebug final {
public:
    static void Log(const auto&... values) { WriteInfo({FormatArg(values)...}); }
    static void LogError(const auto&... values) { WriteError({FormatArg(values)...}); }

    // Only in a development build.
    static void EditorLog(const auto&... values) {
        if (IsEditor()) Log(values...);
    }
    static void EditorLogError(const auto&... values) {
        if (IsEditor()) LogError(values...);
    }

    // Logs an error when the condition is false, and gives the condition back.
    static bool Assert(bool condition) { return Assert(condition, "Assert failed."); }
    static bool Assert(bool condition, const auto& first, const auto&... rest) {
        if (!condition) LogError(first, rest...);
        return condition;
    }

    // Lines drawn over the game; the first is asked for its text every frame. Both give the line's position.
    static int AddDynamicLog(std::function<std::string()> textSource);
    static int AddStaticLog(std::string text, Color color);

private:
    static bool IsEditor();
    static void WriteInfo(std::initializer_list<FormatArg> values);
    static void WriteError(std::initializer_list<FormatArg> values);
};
