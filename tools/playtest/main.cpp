// playtest: the game, driven by a script. See docs/playtest.md.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "tools/playtest/driver/playtest.h"

namespace {

constexpr const char* USAGE =
    "usage: playtest [--profile DIR] [--data DIR] [--seed N] [--now TIME] [--zone +HH:MM] [--size WxH] [--dev] [--kit] "
    "SCRIPT";

struct Options {
    HeadlessOptions host;
    EngineOptions engine;
    std::string script;
    bool help = false;
};

// Unwraps a parsed value, or throws an error that names both the option and the rejected text.
template <class T>
T Valid(const std::optional<T>& parsed, std::string_view option, std::string_view value) {
    if (!parsed) throw std::invalid_argument(fmt::format("{} cannot be \"{}\"", option, value));
    return *parsed;
}

// Both bounds are inclusive. A half that is no number becomes -1, which the clamp rejects only as
// long as low is not negative.
std::optional<Int2> ParsePair(std::string_view text, char separator, Int2 low, Int2 high) {
    const auto halves = Strings::Split(text, separator);
    const Int2 pair(Strings::ParseInt(halves.front()).value_or(-1), Strings::ParseInt(halves.back()).value_or(-1));
    // The count matters because front and back alone would accept "10x20x30" as 10 by 30.
    return halves.size() == 2 && glm::clamp(pair, low, high) == pair ? std::optional(pair) : std::nullopt;
}

// The sign is required, and is split off first so that it covers the minutes too: "-05:30" gives
// -(5 * 60 + 30) = -330 minutes.
std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
    const auto clock = ParsePair(text.substr(1), ':', {0, 0}, {14, 59});
    if (!clock) return std::nullopt;
    return TimeSpan::FromMinutes((text[0] == '-' ? -1 : 1) * (clock->x * 60 + clock->y));
}

// An ISO time, in UTC unless it ends in an offset.
std::optional<DateTime> ParseTime(std::string_view text) {
    constexpr size_t ZONE_LENGTH = 6;
    // The length check keeps the subtraction from wrapping around on short text. A bare date is
    // not mistaken for a zone: "2024-05-01" ends in "-05-01", which has a sign but no colon.
    const auto zone = text.size() > ZONE_LENGTH ? ParseZone(text.substr(text.size() - ZONE_LENGTH)) : std::nullopt;
    const auto time = DateTime::Parse(text.substr(0, text.size() - (zone ? ZONE_LENGTH : 0)));
    if (!time) return std::nullopt;
    // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00.
    return time->WithKind(DateTime::Kind::UTC) - zone.value_or(TimeSpan());
}

Options ParseOptions(std::span<char*> words) {
    Options options;
    // Only noted in the loop and applied after it, so --kit works the same wherever it stands
    // among the options.
    bool kit = false;
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string_view word = words[index];
        // Moves the loop's own index on, so the value is not read again as an option. Each call
        // consumes one word, even one that starts with dashes; the message still names the option,
        // as word was taken before the move.
        auto value = [&]() -> std::string_view {
            if (++index == words.size()) throw std::invalid_argument(fmt::format("{} needs a value", word));
            return words[index];
        };
        auto parsed = [&](auto parse) {
            const std::string_view text = value();
            return Valid(parse(text), word, text);
        };

        if (word == "--help") {
            options.help = true;
        } else if (word == "--dev") {
            options.engine.development = true;
        } else if (word == "--kit") {
            kit = true;
        } else if (word == "--profile") {
            options.host.profile = value();
        } else if (word == "--data") {
            // May be repeated; the folders keep the order in which they were given.
            options.host.overlays.emplace_back(value());
        } else if (word == "--seed") {
            options.engine.seed = parsed(Strings::ParseInt64);
        } else if (word == "--now") {
            options.host.now = parsed(ParseTime);
        } else if (word == "--zone") {
            options.host.zone = parsed(ParseZone);
        } else if (word == "--size") {
            options.host.size =
                parsed([](std::string_view text) { return ParsePair(text, 'x', Int2(16), Int2(8192)); });
        } else if (word.starts_with("--") || !options.script.empty()) {
            // A second script name ends here as well. A lone "-" does not, and becomes the script.
            throw std::invalid_argument(fmt::format("unexpected \"{}\"\n{}", word, USAGE));
        } else {
            options.script = word;
        }
    }
    if (options.script.empty() && !options.help) throw std::invalid_argument(USAGE);
    // The sample's data lies right on data/, below what --data lays over both.
    if (kit) options.host.overlays.insert(options.host.overlays.begin(), ProjectFolder() + "/kit/data");
    return options;
}

// A path of "-" reads standard input. The text may lack a final newline, which is why main puts
// one before the quit it appends.
std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    // Directories are checked apart because on some platforms opening one as a stream succeeds.
    if (path != "-" && (!file || std::filesystem::is_directory(path)))
        throw std::invalid_argument("cannot read " + path);
    std::ostringstream text;
    // An empty file sets the fail bit on the string stream, yet str() still returns an empty
    // string.
    text << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

} // namespace

// The try covers the whole body, so bad options, an unreadable script and exceptions from the run
// itself all end in the handler below.
int main(int count, char** words) try {
    const Options options = ParseOptions({words + 1, words + count});
    if (options.help) {
        fmt::print("{}\n", USAGE);
        return 0;
    }
    Playtest playtest(options.host, options.engine);
    // The last line judges what the game logs as it quits.
    const Playtest::Result result = playtest.Run(ReadScript(options.script) + "\nquit # at the end of the script");
    // The report is printed before Quit, so it is out even if quitting throws.
    if (result.status != Playtest::Status::PASSED) fmt::print(stderr, "playtest: {}\n", result.report);
    playtest.Quit();
    // The status doubles as the exit code, so a caller can tell the outcomes apart.
    return int(result.status);
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return int(Playtest::Status::BAD_INPUT);
}
