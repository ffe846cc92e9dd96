// Keeps the strings of a damaged save file from reaching the game as malformed text.
#pragma once

#include <string>
#include <string_view>

// The text, with a replacement character for each stretch of bytes that is not valid UTF-8.
std::string RepairUtf8(std::string_view text);
