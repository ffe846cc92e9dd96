// A player's device with the real game on it, and what the reliability tests ask of that game from the outside.
#pragma once

#include "engine/core/random.h"
#include "tools/playtest/driver/playtest.h"

#include <map>
#include <set>

class SceneObject;

// The bytes of each file of a profile, by its path.
using ProfileFiles = std::map<std::string, Bytes>;

// Whatever goes wrong is thrown as a std::runtime_error that describes the game's state.
class Device final {
public:
    // A player's build, not yet launched, in which a chapter lasts a minute (tests/data/brief-chapters).
    explicit Device(uint64_t seed, const ProfileFiles& profile = {}, bool briefChapters = true);

    // Several chapters and a challenge won, equipment worn, the evolve tree begun, and a run waiting to be resumed.
    static const ProfileFiles& PlayedProfile();

    // The saves, their backups and the preferences.
    ProfileFiles ReadProfile();
    // What the player owns and has achieved, in words, by the path of the file that keeps it.
    std::map<std::string, std::string> ReadAccount() const;
    void RequireSoundBalances();

    bool HasLoaded() const;
    // The home screen shows, with nothing over it.
    bool IsAtHome() const;
    // A run goes on at full speed, with nothing over it.
    bool IsPlaying() const;
    // The buttons that a finger could press now.
    std::vector<SceneObject*> FindButtons() const;
    std::vector<std::string> Screens();

    // Launches, and waits until the game scene shows.
    void Launch();
    // The same, giving the account as the launch has read it: before a pop-up that was due (a level's) pays, and before
    // the missions and events pay what their windows that ended have reached.
    std::map<std::string, std::string> LaunchAndReadAccount();
    // False when no such button comes within a finger's reach in a second or two.
    bool TryPress(std::string_view pathEnd);
    // Whether a finger could press it now.
    bool CanPress(std::string_view pathEnd) const;
    // Presses buttons and the back key until the game is at home or playing. It throws when the screen is stuck: when
    // after a long while even the home tab leads nowhere.
    void FindWayOut();
    // Goes on from there into a run, as a player would, and checks that the hero can be moved.
    void RequirePlayable();

    void Run(std::string_view script);
    [[noreturn]] void Fail(std::string_view reason);

    Playtest playtest;
    RandomStream random;
};
