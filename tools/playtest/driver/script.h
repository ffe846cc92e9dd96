#pragma once

// The script language of docs/playtest.md. Commands and state keys register themselves, one file to a topic:
//
//     const Command WAIT("wait", "SECONDS", [](Playtest& playtest, const Arguments& arguments) { ... });
//     const StateKey COINS("coins", [](Playtest&) -> StateValue { return double(...); });

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"

class Playtest;

// A line that makes no sense: exit status 2.
class BadScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command that did not succeed: exit status 1.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after a command's name. Asking for the wrong kind throws BadScript.
class Arguments final {
public:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    explicit Arguments(std::vector<Word> words) : words(std::move(words)) {}

    size_t Count() const { return words.size(); }
    const std::string& Text(size_t index) const { return words.at(index).text; }
    bool IsQuoted(size_t index) const { return words.at(index).quoted; }
    double Number(size_t index) const;
    int Integer(size_t index) const;
    // All words, joined by spaces.
    std::string Line() const;

    template <NamedEnum T>
    T Enum(size_t index) const {
        if (const auto value = ParseEnum<T>(Text(index))) return *value;
        throw BadScript("no " + DescribeEnum(T{}).TypeName() + " \"" + Text(index) + "\"");
    }

private:
    std::vector<Word> words;
};

class Command final {
public:
    using Action = void (*)(Playtest&, const Arguments&);

    // `usage` has a word for each argument: NUMBER, SECONDS, INTEGER or KEY, which are checked before the script runs,
    // a word in lower case (or "this|that"), which must stand there, or any other in capitals. "[X]" is optional, and
    // "..." takes the rest.
    Command(std::string_view name, std::string_view usage, Action action);

    // Null for an unknown name.
    static const Command* Find(std::string_view name);
    // Throws BadScript unless the arguments fit the usage.
    void Check(const Arguments& arguments) const;

    const std::string_view name;
    const std::string_view usage;
    const Action action;
};

using StateList = std::vector<std::string>;
using StateMap = std::map<std::string, double>;
using StateValue = std::variant<double, bool, std::string, StateList, StateMap>;

class StateKey final {
public:
    // It must answer in every state: also while loading, and when the application is not running.
    using Reader = StateValue (*)(Playtest&);

    StateKey(std::string_view name, Reader reader);

    // `key` may be "map.ENTRY". Throws BadScript for an unknown one.
    static void Check(std::string_view key);
    static StateValue Read(std::string_view key, Playtest& playtest);
    // All keys, as one line of JSON.
    static std::string ReadAll(Playtest& playtest);
};

// To four decimals, which hides the errors of floats.
double AsPrinted(double number);
std::string ToJson(const StateValue& value);

struct ScriptLine {
    int number;
    std::string source;
    const Command* command;
    Arguments arguments;
};

// Throws BadScript, with the line in the message.
std::vector<ScriptLine> ParseScript(std::string_view text);
