// The hero's power as the account makes it: the game's base, raised by the equipment and the evolve tree, unless a test
// sets it. Computed on every call: keep it out of hot loops.
#pragma once

namespace HeroPower {

int Attack();
int Health();
// Attack and health weighed into one number.
int Power();
int AttackBase();
int HealthBase();

} // namespace HeroPower
