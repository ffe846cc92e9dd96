// The command line of the game.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    // `arguments` come without the program's name. Throws UsageError.
    static Options Parse(std::span<char* const> arguments);

    static const char HELP[];

    std::string profile; // empty for the usual folder
    bool development = false;
    bool kit = false; // the sample of the ready-made screens instead of the game
    bool help = false;
};
