#include "framework/core/debug/overlays/dynamic_log_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/logging/v_debug.h"

namespace VInternal {

REGISTER_COMPONENT(DynamicLogManager);

int DynamicLogManager::AddLog(TextSource source, Color color) {
    const bool full = std::ssize(lines) == MAX_LOG_COUNT;
    Text& text = full ? *lines.front().text : AddRow().Get<Text>();
    if (full) lines.erase(lines.begin());
    text.Object().SetAsLastSibling();
    text.SetColor(color);
    text.SetText(source());
    lines.push_back({std::move(source), text});
    return int(lines.size()) - 1;
}

void DynamicLogManager::SetColor(int position, Color color) {
    if (position >= 0 && position < std::ssize(lines)) lines[position].text->SetColor(color);
}

void DynamicLogManager::LateUpdate() {
    for (const Line& line : std::vector(lines)) line.text->SetText(line.source());
}

} // namespace VInternal

int VDebug::AddDynamicLog(std::function<std::string()> textSource) {
    return VInternal::DynamicLogManager::Instance().AddLog(std::move(textSource));
}

int VDebug::AddStaticLog(std::string text, Color color) {
    return VInternal::DynamicLogManager::Instance().AddLog([text] { return text; }, color);
}
