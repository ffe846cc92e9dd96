/*
 * Empties the holder into the level pool before taking a planet from it, then sets scale, size and
 * greyscale on each call, since a pooled picture may still carry those of its last use.
 */
#include "game/menus/home/planet_picture.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/run/level/level_pool.h"

Image& ShowPlanet(SceneObject& holder, Planet planet, bool greyed) {
    VSceneObject::RecycleAllChildren(holder, LevelPool::Instance());
    SceneObject& picture = LevelPool::Instance().GetPlanet(planet, &holder);
    picture.SetLocalScale(1);
    picture.Get<RectTransform>().FillParent();
    Image& main = picture.Get<Image>("Main");
    main.greyscale = greyed;
    return main;
}
