// The commands that look at the game: expect, until, state, shot and allow.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "engine/render/renderer.h"
#include "host/common/picture_files.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

// Each of these takes KEY OP VALUE.

[[noreturn]] void ThrowMismatch(const Arguments& test) {
    // Blames the script, not the game: the operator does not suit the type of the key's value.
    throw BadScript(fmt::format("\"{}\" does not apply to \"{}\"", test.Text(1), test.Text(0)));
}

bool Compare(double actual, const Arguments& test) {
    const std::string& op = test.Text(1);
    if (op == "has" || op == "lacks") ThrowMismatch(test);
    const double expected = test.Number(2);
    // Compares the number as it is printed, so a script can test for the very value that it was
    // shown.
    actual = AsPrinted(actual);
    if (op == "!=") return actual != expected;
    // For equal numbers the operators ending in = hold, which are ==, <= and >= as != has been
    // dealt with.
    if (actual == expected) return op.ends_with('=');
    // For unequal numbers the first character decides: 3 <= 5 holds by its <, while == starts with
    // neither sign and fails.
    return op[0] == (actual < expected ? '<' : '>');
}

bool Compare(const std::string& actual, const Arguments& test) {
    if (test.Text(1) != "==" && test.Text(1) != "!=") ThrowMismatch(test);
    // Holds when equality and the operator agree: for "a" and "b" both sides are false under !=,
    // so the test holds.
    return (actual == test.Text(2)) == (test.Text(1) == "==");
}

// The explicit std::string is needed: a bare literal would convert to bool first, and this
// function would call itself for ever.
bool Compare(bool actual, const Arguments& test) {
    return Compare(std::string(actual ? "true" : "false"), test);
}

bool CompareMembership(bool contains, const Arguments& test) {
    if (test.Text(1) != "has" && test.Text(1) != "lacks") ThrowMismatch(test);
    return contains == (test.Text(1) == "has");
}

bool Compare(const StateList& actual, const Arguments& test) {
    return CompareMembership(std::ranges::count(actual, test.Text(2)) > 0, test);
}

// Looks only at whether the entry exists; its number plays no part.
bool Compare(const StateMap& actual, const Arguments& test) {
    return CompareMembership(actual.contains(test.Text(2)), test);
}

// The type of the value that the key gives picks the Compare to call, so a new type of value needs
// an overload of its own.
bool Holds(Playtest& playtest, const Arguments& test) {
    return std::visit([&](const auto& actual) { return Compare(actual, test); },
                      StateKey::Read(test.Text(0), playtest));
}

void Await(Playtest& playtest, const Arguments& test, double timeout) {
    if (playtest.RunUntil([&] { return Holds(playtest, test); }, timeout)) return;
    // Reads the key again, so the message tells what the value was when time ran out.
    throw CommandFailed(fmt::format("{} is {}", test.Text(0), ToJson(StateKey::Read(test.Text(0), playtest))));
}

// With a timeout of 0 the test gets no time to come true.
const Command EXPECT("expect", "KEY ==|!=|<|<=|>|>=|has|lacks VALUE",
                     [](Playtest& playtest, const Arguments& arguments) { Await(playtest, arguments, 0); });

const Command UNTIL("until", "KEY ==|!=|<|<=|>|>=|has|lacks VALUE within SECONDS",
                    [](Playtest& playtest, const Arguments& arguments) {
                        // Counting from 0 after the command's name, KEY, the operator, VALUE and
                        // "within" come before the seconds.
                        Await(playtest, arguments, arguments.Number(4));
                    });

const Command STATE("state", "", [](Playtest& playtest, const Arguments&) {
    fmt::print("{}\n", StateKey::ReadAll(playtest));
    // Output to a pipe is held back in a buffer; flushing lets a reader have the state while the
    // playtest goes on.
    std::fflush(stdout);
});

const Command SHOT("shot", "FILE", [](Playtest& playtest, const Arguments& arguments) {
    playtest.RequireRunning();
    Renderer::SetSmoothing(true);
    // The folder is made if need be: the kit's scripts shoot into build/, which a checkout built only with the
    // sanitizers lacks.
    const std::filesystem::path file(arguments.Text(0));
    // A bare name such as "a.png" has no parent, and an empty path is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    WritePng(file.string(), Renderer::Capture());
});

const Command ALLOW("allow", "TEXT",
                    [](Playtest& playtest, const Arguments& arguments) { playtest.Allow(arguments.Text(0)); });

// Counts the errors logged by the host, so a script can demand "errors == 0".
const StateKey ERRORS("errors", [](Playtest& playtest) -> StateValue { return double(playtest.host.errors.size()); });

} // namespace
