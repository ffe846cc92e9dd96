/*
 * Turns script text into commands with checked arguments, and state keys into values or JSON.
 * Command and StateKey objects enter themselves into two maps as they are constructed.
 * ParseScript() splits each line into words, finds the command by the first and has it check the
 * rest, so that actions later receive arguments that fit their usage. Reading a key goes the same
 * way: look up the name, call its reader, and print the variant by the type it holds.
 */
#include "tools/playtest/driver/script.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/data_node.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace {

// Both are filled before main, and constant from then on.
std::map<std::string_view, const Command*>& Commands() {
    // Local to the function, so the map exists as soon as the first constructor in any file asks
    // for it, whatever order the files are initialized in.
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

std::map<std::string_view, StateKey::Reader>& Readers() {
    static std::map<std::string_view, StateKey::Reader> readers;
    return readers;
}

std::vector<Arguments::Word> SplitWords(std::string_view line) {
    std::vector<Arguments::Word> words;
    // A # where a word would start ends the line.
    for (line = Strings::Trim(line); !line.empty() && line[0] != '#'; line = Strings::Trim(line)) {
        const bool quoted = line[0] == '"';
        // An unquoted word ends at a blank, a # or the end of the line, so only an open quotation
        // can give npos. Inside quotes a # is plain text, and there is no way to write a quote.
        const size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t#"), line.size());
        if (end == line.npos) throw BadScript("a quotation is not closed");
        // `quoted` counts as 0 or 1 to skip the quotes: for "ab" the end is 3, the text is the 2
        // characters from index 1, and 4 are removed.
        words.push_back({std::string(line.substr(quoted, end - quoted)), quoted});
        line.remove_prefix(end + quoted);
    }
    return words;
}

std::string Json(double number) {
    // JSON has no way to write infinity or NaN.
    return std::isfinite(number) ? fmt::format("{}", AsPrinted(number)) : "null";
}

std::string Json(bool flag) {
    return flag ? "true" : "false";
}

std::string Json(const std::string& text) {
    return JsonQuote(text);
}

std::string Json(StateList list) {
    for (std::string& item : list) item = JsonQuote(item);
    return "[" + Strings::Join(list, ",") + "]";
}

std::string Json(const StateMap& map) {
    StateList members;
    for (const auto& [key, number] : map) members.push_back(JsonQuote(key) + ":" + Json(number));
    return "{" + Strings::Join(members, ",") + "}";
}

} // namespace

double Arguments::Number(size_t index) const {
    const auto number = Strings::ParseDouble(Text(index));
    // Infinity and NaN are refused even if the parser accepts them.
    if (!number || !std::isfinite(*number)) throw BadScript(fmt::format("\"{}\" is not a number", Text(index)));
    return *number;
}

int Arguments::Integer(size_t index) const {
    const auto number = Strings::ParseInt(Text(index));
    if (!number) throw BadScript(fmt::format("\"{}\" is not a whole number", Text(index)));
    return *number;
}

// Quotes and the width of gaps are lost: the words a and "b c" give a b c.
std::string Arguments::Line() const {
    StateList texts;
    for (const Word& word : words) texts.push_back(word.text);
    return Strings::Join(texts, " ");
}

Command::Command(std::string_view name, std::string_view usage, Action action)
    : name(name), usage(usage), action(action) {
    // Keeps the address, so a Command has to live as long as the program. A second one of the same
    // name would replace the first.
    Commands()[name] = this;
}

const Command* Command::Find(std::string_view name) {
    const auto entry = Commands().find(name);
    return entry == Commands().end() ? nullptr : entry->second;
}

// Walks the usage and the arguments side by side. With "TARGET [NUMBER]", one argument returns at
// the optional slot, two reach the end, and none or three are misuse.
void Command::Check(const Arguments& arguments) const {
    const BadScript misuse(fmt::format("usage: {} {}", name, usage));
    size_t index = 0;
    for (std::string_view slot : Strings::Words(usage)) {
        const bool optional = slot.starts_with('[');
        // A missing optional argument ends the check, so nothing required may follow one. "..."
        // also accepts no words at all.
        if (slot == "..." || (optional && index == arguments.Count())) return;
        if (index == arguments.Count()) throw misuse;
        if (optional) slot = slot.substr(1, slot.size() - 2);

        // The value is dropped; the call is made for the exception it throws on a wrong word.
        if (slot == "NUMBER") arguments.Number(index);
        if (slot == "SECONDS" && arguments.Number(index) < 0) throw BadScript("a time cannot be negative");
        if (slot == "INTEGER") arguments.Integer(index);
        if (slot == "KEY") StateKey::Check(arguments.Text(index));
        // Only slots without capitals equal their own lower case; these are literal words, split
        // at | into the choices.
        if (slot == Strings::ToLower(slot) && std::ranges::count(Strings::Split(slot, '|'), arguments.Text(index)) == 0)
            throw misuse;
        ++index;
    }
    if (index != arguments.Count()) throw misuse;
}

StateKey::StateKey(std::string_view name, Reader reader) {
    Readers()[name] = reader;
}

void StateKey::Check(std::string_view key) {
    // Only the part before the first point is checked, since the entries of a map are not known
    // until it is read.
    if (!Readers().contains(key.substr(0, key.find('.')))) throw BadScript(fmt::format("no key \"{}\"", key));
}

StateValue StateKey::Read(std::string_view key, Playtest& playtest) {
    Check(key);
    const size_t point = key.find('.');
    // Safe to index only after Check(): an unknown name would insert a null reader.
    StateValue value = Readers()[key.substr(0, point)](playtest);
    if (point == key.npos) return value;

    auto* map = std::get_if<StateMap>(&value);
    if (!map) throw BadScript(fmt::format("\"{}\" is not a map", key.substr(0, point)));
    // An entry that is not in the map reads 0. Splitting at the first point leaves further points
    // to the entry, as in addresses.
    return (*map)[std::string(key.substr(point + 1))];
}

std::string StateKey::ReadAll(Playtest& playtest) {
    StateList members;
    for (const auto& [name, reader] : Readers()) members.push_back(JsonQuote(name) + ":" + ToJson(reader(playtest)));
    return "{" + Strings::Join(members, ",") + "}";
}

double AsPrinted(double number) {
    // 0.30000001 becomes 0.3, and -0.00001 rounds to -0 and then prints as 0.
    return std::round(number * 1e4) / 1e4 + 0.0; // the sum turns -0 into 0
}

std::string ToJson(const StateValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    for (std::string_view source : Strings::Split(text, '\n')) {
        // Blank lines and comments count too, so the number matches the script as written.
        ++number;
        try {
            const std::vector<Arguments::Word> words = SplitWords(source);
            if (words.empty()) continue;
            const Command* command = Command::Find(words[0].text);
            if (!command) throw BadScript(fmt::format("no command \"{}\"", words[0].text));
            lines.push_back(
                {number, std::string(Strings::Trim(source)), command, Arguments({words.begin() + 1, words.end()})});
            // Checked while parsing, so a mistake in the last line is found before the first one
            // runs.
            command->Check(lines.back().arguments);
        } catch (const BadScript& error) {
            throw BadScript(fmt::format("line {}: {}: {}", number, Strings::Trim(source), error.what()));
        }
    }
    return lines;
}
