/*
 * Holds every sound read from the data files in one library and looks them up by id. The library
 * is filled in a single go by its constructor and not changed here afterwards, so the lookups can
 * hand out pointers and spans into it.
 */
#include "engine/audio/sound_library.h"

#include "engine/app/engine.h"
#include "engine/assets/catalog.h"
#include "engine/assets/data_files.h"
#include "engine/audio/notation/sound_reader.h"
#include "engine/core/app_static.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/host.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

struct Library {
    Library() {
        SoundReader reader;
        // All files are added before any sound is read, since a sound may refer to one in a later
        // file.
        for (const std::string& path : DataFiles::List("sounds", ".xml"))
            reader.AddFile(DataFiles::Xml(path), BankOf(path));
        sounds = reader.ReadAll();
    }

    // "sounds/game/bosses/seal.xml" is in "game".
    static std::string BankOf(std::string_view path) {
        // If there is no slash, npos + 1 wraps to 0 and nothing is removed.
        path.remove_prefix(path.find('/') + 1);
        return std::string(path.substr(0, path.find('/')));
    }

    std::vector<SoundEffect> sounds;
};

AppStatic<Library> library;

const Catalog SOUNDS("sound", [](std::string_view id) { return SoundLibrary::Find(id) != nullptr; });

} // namespace

std::span<const SoundEffect> SoundLibrary::All() {
    return library->sounds;
}

const SoundEffect* SoundLibrary::Find(std::string_view id) {
    const auto found = std::ranges::find(library->sounds, id, &SoundEffect::id);
    return found == library->sounds.end() ? nullptr : &*found;
}

std::shared_ptr<const AudioClip> SoundLibrary::GetClip(std::string_view id) {
    const SoundEffect* sound = Find(id);
    if (!sound) throw DataError(fmt::format("no sound \"{}\"", id));
    // There is a first clip because the reader gives each sound at least one.
    return sound->clips.front().audioClip;
}

void SoundLibrary::Preload(std::shared_ptr<const AudioClip> clip) {
    Engine::GetHost().GetAudio().Load(std::move(clip));
}
