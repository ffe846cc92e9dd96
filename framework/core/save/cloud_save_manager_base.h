// The hook that a cloud-save service implements. While it is available, GameSave reads from its in-memory copy of the
// files and hands it every file that is saved.
#pragma once

#include "engine/platform/disk.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <optional>
#include <string_view>

class CloudSaveManagerBase : public Component, public Singleton<CloudSaveManagerBase> {
public:
    using Singleton::Exists;

    virtual bool IsCloudSaveAvailable() const = 0;
    // Starts fetching the cloud copy of all files into memory.
    virtual void LoadAll(bool networkOnly) = 0;
    // Whether the copy holds a non-empty entry for that file.
    virtual bool Exists(std::string_view name) const = 0;
    virtual void Delete(std::string_view name) = 0;
    virtual std::optional<Bytes> GetSaveData(std::string_view name) const = 0;
    // Stores the entry, and uploads it in the service's own time.
    virtual void Save(std::string_view name, const Bytes& bytes) = 0;
    // Runs after the last loading step, until the service knows whether its copy replaces the local files.
    virtual Routine InitialWait() = 0;
};
