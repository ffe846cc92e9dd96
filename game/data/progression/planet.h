// The picture of a chapter's planet in the menus.
#pragma once

#include "engine/core/enum.h"

// Gives each planet picture a name and an explicit number, from 0 to 29 with no gap or repeat, so
// that reordering the names changes no value.
NAMED_ENUM(Planet, CLOUDY = 0, COBBLESTONE = 1, CRATER_GREY = 2, CRATER_PURPLE = 3, DESERT = 4, EYE = 5, FIRE = 6,
           GREEN = 7, ICE = 8, ISLAND = 9, JUPITER = 10, LAVA = 11, LOLLIPOP = 12, MARS = 13, METAL = 14, MOON = 15,
           OCEAN = 16, OILY = 17, ROCK = 18, SNAKE = 19, SPACESHIP = 20, STORMY_PINK = 21, STORMY_YELLOW = 22,
           ATOM = 23, SOIL = 24, HOLE = 25, RADIANT_SUN = 26, SWIRL = 27, BLOB = 28, SHINY = 29);
