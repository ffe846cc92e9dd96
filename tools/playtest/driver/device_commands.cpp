// The commands that act on the device: time, the application's life, the stick and the keys.

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

// Scripts write "PageUp" and "1" for PAGE_UP and DIGIT_1.
template <NamedEnum T>
T ParseControl(const std::string& name) {
    // An underscore in the script's own spelling is not dropped, so "PageUp" and "pageup" find
    // PAGE_UP but "PAGE_UP" finds nothing.
    for (T control : EnumValues<T>()) {
        // "DIGIT_" has to go before the other underscores: DIGIT_1 becomes "1", whereas dropping
        // underscores first would leave "DIGIT1".
        const std::string spelling = Strings::Replace(Strings::Replace(EnumName(control), "DIGIT_", ""), "_", "");
        if (spelling == Strings::ToUpper(name)) return control;
    }
    // The usage words NAME and BUTTON are not checked in advance, so a wrong name surfaces here,
    // when the line runs, and still counts as bad input.
    throw BadScript(fmt::format("no {} \"{}\"", DescribeEnum(T{}).TypeName(), name));
}

// What a keyboard types with this key, apart from return and backspace.
std::string CharacterOf(Key key) {
    // Relies on the order of Key: whatever stands up to DIGIT_9 must type its own name in lower
    // case, less "DIGIT_".
    if (key <= Key::DIGIT_9) return Strings::ToLower(Strings::Replace(EnumName(key), "DIGIT_", ""));
    // The characters stand in the order of the enumerators from BACKQUOTE on: BACKQUOTE picks
    // index 0, the next key the slash at index 1. There are twelve, so a key added there needs its
    // character at the same place.
    if (key >= Key::BACKQUOTE) return {"`/\\-=+,.;'[]"[int(key) - int(Key::BACKQUOTE)]};
    return key == Key::SPACE ? " " : "";
}

void SetInBackground(Playtest& playtest, bool value) {
    // Without this check a stopped game would reach Engine::Current() instead of failing with a
    // plain message.
    playtest.RequireRunning();
    Engine::Current().SetInBackground(value);
}

const Command WAIT("wait", "SECONDS",
                   [](Playtest& playtest, const Arguments& arguments) { playtest.RunFor(arguments.Number(0)); });

// The usage says NUMBER, not SECONDS, so a negative value gets past the check.
const Command CLOCK("clock", "NUMBER", [](Playtest& playtest, const Arguments& arguments) {
    playtest.host.clock.MoveWallClock(arguments.Number(0));
});

// The only remote value of the launches that follow.
const Command REMOTE("remote", "NAME TEXT", [](Playtest& playtest, const Arguments& arguments) {
    const std::string values = "{\"" + arguments.Text(0) + "\": \"" + arguments.Text(1) + "\"}";
    playtest.host.disk.Write("remote-config.json", AsBytes(values));
});

const Command DRAG("drag", "NUMBER NUMBER NUMBER NUMBER SECONDS", [](Playtest& playtest, const Arguments& arguments) {
    playtest.Drag(playtest.ScreenPoint(arguments.Number(0), arguments.Number(1)),
                  playtest.ScreenPoint(arguments.Number(2), arguments.Number(3)), arguments.Number(4));
});

const Command STEER("steer", "NUMBER NUMBER", [](Playtest& playtest, const Arguments& arguments) {
    playtest.Steer({arguments.Number(0), arguments.Number(1)});
});

const Command KEY("key", "NAME", [](Playtest& playtest, const Arguments& arguments) {
    const Key key = ParseControl<Key>(arguments.Text(0));
    // Keys that type nothing report an empty text here, and are pressed all the same.
    playtest.host.input.ReportText(CharacterOf(key));
    playtest.Press(key);
});

const Command PAD("pad", "BUTTON", [](Playtest& playtest, const Arguments& arguments) {
    playtest.Press(ParseControl<PadButton>(arguments.Text(0)));
});

const Command BACKGROUND("background", "",
                         [](Playtest& playtest, const Arguments&) { SetInBackground(playtest, true); });
const Command FOREGROUND("foreground", "",
                         [](Playtest& playtest, const Arguments&) { SetInBackground(playtest, false); });
const Command QUIT("quit", "", [](Playtest& playtest, const Arguments&) { playtest.Quit(); });
const Command KILL("kill", "", [](Playtest& playtest, const Arguments&) { playtest.Kill(); });

// "launch player" starts a player's build from then on, without the development tools.
const Command LAUNCH("launch", "[player]", [](Playtest& playtest, const Arguments& arguments) {
    playtest.Quit();
    // Counting is enough: the lower-case usage word lets only "player" through. Nothing in these
    // commands sets the option back, so a later plain "launch" keeps it.
    if (arguments.Count() > 0) playtest.options.development = false;
    playtest.Launch();
});

} // namespace
