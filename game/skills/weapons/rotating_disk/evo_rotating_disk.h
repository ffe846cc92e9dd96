// The disks' circle breathes in and out as it spins.
#pragma once

#include "game/skills/weapons/rotating_disk/rotating_disk.h"

class EvoRotatingDisk final : public RotatingDisk {
private:
    void ScaleCircle() override;
};
