// The cheat console: it turns typed lines into calls of the commands in its table (docs/cheats.md). Nothing guards it,
// so outside a development build the table stays empty and the keyboard is not read.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <map>

class CheatArguments;

class CheatManager final : public Component, public Singleton<CheatManager> {
public:
    using Action = std::function<void(const CheatArguments&)>;

    static constexpr int MAX_LENGTH = 64; // characters of an unfinished line

    // Of two commands with one name, the first wins.
    void Add(std::string cheat, Action action);
    // An alias, in lower case. The rest of the line is appended to `value`, which may hold arguments.
    void Define(const std::string& key, std::string value);

    // Runs exactly this line. False when it names no command. What a command throws is logged.
    bool RunCheat(std::string_view line);
    // Runs each complete line by its longest ending that names a command, and gives back the unfinished rest. With
    // `checkLast`, an empty line repeats the last command.
    std::string ProcessInput(std::string_view text, bool checkLast);
    // Whether any command has run since the launch.
    bool IsUsed() const { return !last.empty(); }

    // Cuts at every space, and wherever letters meet other characters: "xp100" is two words.
    static std::vector<std::string> Split(std::string_view input);
    // The lowest value whose name holds the letters of `text` in order, and whose initials are all among them: "ek"
    // finds EVO_KNIFE. With no such name, the lowest value.
    template <NamedEnum T>
    static T Find(std::string_view text) {
        return static_cast<T>(FindValue(text, DescribeEnum(T{})));
    }

private:
    static int FindValue(std::string_view text, const EnumInfo& info);

    void Start() override;
    void Update() override;
    void AddDefaultCheats();
    std::string GetDefinition(const std::string& key) const;
    void RunLongestSuffix(std::string_view line);

    std::map<std::string, Action> cheats; // by their names in lower case
    std::map<std::string, std::string> definitions;
    std::string buffer; // typed since the last line break
    std::string last;   // the latest line that ran, with its alias expanded
};
