// Lines of text over the game, each asked anew from its source every frame. VDebug feeds it.
#pragma once

#include "engine/core/color.h"
#include "framework/core/debug/overlays/debug_panel.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <string>

class Text;

namespace VInternal {

class DynamicLogManager final : public DebugPanel, public Singleton<DynamicLogManager> {
public:
    using TextSource = std::function<std::string()>;

    static constexpr int MAX_LOG_COUNT = 16;

    // Gives the line's position. When the list is full the oldest line goes, and all positions shift by one.
    int AddLog(TextSource source, Color color = Color::WHITE);
    // A position outside the list is ignored.
    void SetColor(int position, Color color);

private:
    struct Line {
        TextSource source;
        Ref<Text> text;
    };

    void LateUpdate() override;

    std::vector<Line> logs;
};

} // namespace VInternal
