/*
 * Resolves the names by which a config picks a level into indices and an arena type, and fails at
 * the node that holds the bad name. The story comes first, because the variation is sought in that
 * story's own list and the arena is checked against its isVertical.
 */
#include "game/data/run/level_reference.h"

#include "game/data/config/config_reading.h"
#include "game/data/run/environment_config.h"
#include "game/data/run/story_config.h"

#include <algorithm>

namespace {

template <class Named>
int IndexOf(const std::vector<Named>& list, const DataNode& name, std::string_view kind) {
    const auto found = std::ranges::find(list, name.text, &Named::name);
    if (found == list.end()) name.Fail(Format("no {0} \"{1}\"", kind, name.text));
    return static_cast<int>(found - list.begin());
}

} // namespace

LevelReference LevelReference::Read(Fields& fields) {
    LevelReference level;
    level.storyIndex = IndexOf(StoryConfig::Get().stories, RequiredNode(fields, "story"), "story");
    const StoryConfig::Story& story = StoryConfig::Get().GetStory(level.storyIndex);
    // A missing field has to match variation 0, whose name is empty, so that entry must stay in
    // the list of each story.
    level.variationIndex = IndexOf(story.variations, OptionalNode(fields, "variation"), "variation");

    const DataNode arena = RequiredNode(fields, "arena");
    ReadValue(arena, level.environmentType);
    const auto& arenas = EnvironmentConfig::Get().environmentDictionary;
    if (!arenas.contains(level.environmentType)) arena.Fail(Format("no arena {0}", level.environmentType));
    // A vertical story spreads its groups over the arena's whole width.
    if (story.isVertical && !arenas.at(level.environmentType).HasBoundedWidth())
        arena.Fail("a vertical story needs an arena of limited width");
    return level;
}
