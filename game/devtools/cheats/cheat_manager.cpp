/*
 * Collects typed characters into lines and runs the command that each line names. Update appends
 * to the buffer, ProcessInput cuts it at line breaks, and RunLongestSuffix tries ever shorter
 * endings until RunCheat knows one. RunCheat expands an alias, looks the name up and calls the
 * action with the remaining words. CheatKeyboard enters at ProcessInput with a whole line.
 */
#include "game/devtools/cheats/cheat_manager.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input_state.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/services/funnels/journey.h"
#include "game/devtools/cheats/cheat_arguments.h"
#include "game/devtools/cheats/default_cheats.h"

REGISTER_COMPONENT(CheatManager);

namespace {

// All that lies beyond ASCII counts as a letter, which keeps the bytes of one character together.
bool IsLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte & 0x80) != 0;
}

void KeepNewest(std::string& text, int characters) {
    auto start = text.end();
    while (start != text.begin() && characters > 0) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes are counted
        // and no character is cut in half. Keeping 2 of "aéb" leaves "éb", which is three bytes.
        if ((*--start & 0xc0) != 0x80) --characters;
    }
    text.erase(text.begin(), start);
}

bool Subsequence(std::string_view part, std::string_view whole) {
    for (const char character : whole) {
        if (part.starts_with(character)) part.remove_prefix(1);
    }
    return part.empty();
}

// "EVO_KNIFE" gives "EK".
std::string Abbr(std::string_view name) {
    std::string initials;
    for (const std::string_view word : Strings::Split(name, '_')) initials += word.substr(0, 1);
    return initials;
}

} // namespace

void CheatManager::Start() {
    if (!Engine::IsDevelopment()) return SetEnabled(false);
    ResourceManager::AddToLoadingQueue(this, &CheatManager::AddDefaultCheats);
}

void CheatManager::AddDefaultCheats() {
    AddRunCheats(*this);
    AddAccountCheats(*this);
}

void CheatManager::Update() {
    const InputState& input = Engine::Input();
    // While a text field has the focus, the keys belong to it and stay out of the buffer.
    if (input.IsTyping() || input.TypedText().empty()) return;
    buffer += input.TypedText();
    KeepNewest(buffer, MAX_LENGTH);
    buffer = ProcessInput(buffer, true);
}

void CheatManager::Add(std::string cheat, Action action) {
    cheats.emplace(Strings::ToLower(cheat), std::move(action));
}

void CheatManager::Define(const std::string& key, std::string value) {
    const auto [entry, isNew] = definitions.emplace(key, std::move(value));
    if (!isNew) VDebug::EditorLogError(Format("Definition {0} already exists for {1}.", key, entry->second));
}

std::string CheatManager::GetDefinition(const std::string& key) const {
    const auto found = definitions.find(Strings::ToLower(key));
    return found == definitions.end() ? key : found->second;
}

std::string CheatManager::ProcessInput(std::string_view text, bool checkLast) {
    for (size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos; text.remove_prefix(end + 1)) {
        if (end == 0 && checkLast) {
            // Before the first command `last` is empty, which names no command, so nothing runs.
            RunCheat(last);
            return std::string(text.substr(1));
        }
        RunLongestSuffix(text.substr(0, end));
    }
    return std::string(text);
}

// The keys that steer the hero are typed too, so a command may follow any garbage.
void CheatManager::RunLongestSuffix(std::string_view line) {
    while (!line.empty() && !RunCheat(line)) line.remove_prefix(1);
}

bool CheatManager::RunCheat(std::string_view line) {
    const std::string head = Split(line).front();
    // Split again, because an alias may hold arguments and the rest may touch it: "kc5" becomes
    // "key common5", then "key", "common" and "5".
    std::vector<std::string> words = Split(GetDefinition(head).append(line.substr(head.size())));
    const auto cheat = cheats.find(Strings::ToLower(words.front()));
    if (cheat == cheats.end()) return false;

    // For a repeat, `line` is a view of `last` itself, so it must not be read after this
    // assignment.
    last = Strings::Join(words, " ");
    Log::Info(Format("Cheat \"{0}\" activated.", last));
    Journey::Send("Cheat");
    words.erase(words.begin());
    // Two spaces in a row leave an empty word, which would shift the positions of the arguments.
    std::erase(words, "");
    Log::Guard([&] { cheat->second(CheatArguments(std::move(words))); });
    // True even when the action threw, so that RunLongestSuffix does not go on to a shorter
    // ending.
    return true;
}

std::vector<std::string> CheatManager::Split(std::string_view input) {
    // Starts with one empty word, so front() is valid even for empty input.
    std::vector<std::string> words(1);
    for (const char byte : input) {
        const std::string& word = words.back();
        if (byte == ' ' || (!word.empty() && IsLetter(word.back()) != IsLetter(byte))) words.emplace_back();
        if (byte != ' ') words.back() += byte;
    }
    return words;
}

int CheatManager::FindValue(std::string_view text, const EnumInfo& info) {
    const std::string typed = Strings::ToUpper(text);
    for (const auto& [name, value] : info.Entries()) {
        // "EVO" fits the letters of EVO_KNIFE but lacks the initial K, so it does not match.
        if (Subsequence(typed, name) && Subsequence(Abbr(name), typed)) return value;
    }
    return info.Entries().front().value;
}
