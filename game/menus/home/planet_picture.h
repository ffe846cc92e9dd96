// The pooled picture of a planet, as the menus show a chapter.
#pragma once

#include "game/data/progression/planet.h"

class Image;
class SceneObject;

// Makes it the only child of `holder`, which it fills, and gives its main image.
Image& ShowPlanet(SceneObject& holder, Planet planet, bool greyed = false);
