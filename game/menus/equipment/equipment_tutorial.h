// The tutorial that takes a player who owns a first piece to the equipment tab, to the piece and to wearing it.
#pragma once

void AddEquipmentTutorial();
