#pragma once

#include "tests/support/engine_test.h"

// The real game on a fresh profile: both shipped scenes, run until the overlay has lifted from the game scene.
class GameTest : public EngineTest {
protected:
    // `overlays` are folders below tests/data that are laid over data/.
    explicit GameTest(const std::vector<std::string>& overlays = {}, EngineOptions options = {});

    // Runs frames until the game scene shows with no transition under way. Throws when that never comes.
    void AwaitGameScene();
    // Quits in good order and starts again on the same profile.
    void Relaunch();
    // Quits, puts these bytes in the place of a save file, with no backup behind them, and starts again.
    void LaunchWith(const std::string& file, const Bytes& bytes);

    // The bytes of a save file with these fields: numbers as they lie in memory, a text after its length byte (so it
    // must be shorter than 128 bytes).
    static Bytes Pack(const auto&... fields) {
        Bytes bytes;
        (Append(bytes, fields), ...);
        return bytes;
    }

private:
    static void Append(Bytes& bytes, const auto& field) {
        if constexpr (std::convertible_to<decltype(field), std::string_view>) {
            const std::string_view text = field;
            bytes.push_back(static_cast<uint8_t>(text.size()));
            bytes.insert(bytes.end(), text.begin(), text.end());
        } else {
            const auto* first = reinterpret_cast<const uint8_t*>(&field);
            bytes.insert(bytes.end(), first, first + sizeof field);
        }
    }
};
