// The shop's first lesson: its tab, then the common crate's key, which opens the first weapon.
#pragma once

void AddShopTutorial();
