/*
 * Keeps the lines in order of age, each with a source that LateUpdate asks again. Once the list is
 * full, AddLog reuses the oldest line's text object instead of adding a row.
 */
#include "framework/core/debug/overlays/dynamic_log_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/logging/v_debug.h"

namespace VInternal {

REGISTER_COMPONENT(DynamicLogManager);

int DynamicLogManager::AddLog(TextSource source, Color color) {
    const bool full = std::ssize(logs) == MAX_LOG_COUNT;
    Text& text = full ? *logs.front().text : AddRow().Get<Text>();
    if (full) logs.erase(logs.begin());
    // A reused text still stands first on the screen, while its entry goes to the end of the list.
    text.Object().SetAsLastSibling();
    text.SetColor(color);
    text.SetText(source());
    logs.push_back({std::move(source), text});
    return int(logs.size()) - 1;
}

void DynamicLogManager::SetColor(int position, Color color) {
    if (position >= 0 && position < std::ssize(logs)) logs[position].text->SetColor(color);
}

void DynamicLogManager::LateUpdate() {
    // The loop runs over a copy, because a source may add a log and so change the list.
    for (const Line& line : std::vector(logs)) line.text->SetText(line.source());
}

} // namespace VInternal

int VDebug::AddDynamicLog(std::function<std::string()> textSource) {
    return VInternal::DynamicLogManager::Instance().AddLog(std::move(textSource));
}

int VDebug::AddStaticLog(std::string text, Color color) {
    // A static log is a source that returns the same text each time.
    return VInternal::DynamicLogManager::Instance().AddLog([text] { return text; }, color);
}
