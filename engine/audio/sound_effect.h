// One entry of data/sounds: its clips, and how loud to play them. A piece of music is an entry with one clip.
#pragma once

#include <memory>
#include <string>
#include <vector>

class AudioClip;

struct SoundEffect {
    struct Clip {
        std::shared_ptr<const AudioClip> audioClip;
        float volume = 1;
    };

    std::string id;
    std::string bank; // the folder of data/sounds that holds it
    float volume = 1;
    std::vector<Clip> clips; // the variants; at least one
};
