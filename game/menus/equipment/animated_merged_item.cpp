/*
 * Builds and starts one real-time sequence in the constructor. The holder, which is the tile's
 * parent, travels along the waypoints while the tile itself only turns and rises locally, so the
 * two motions never write the same transform. The tile must therefore have a parent.
 */
#include "game/menus/equipment/animated_merged_item.h"

#include "engine/scene/scene_object.h"

AnimatedMergedItem::AnimatedMergedItem(SceneObject& item, Vec3 position1, Vec3 position2, Vec3 endPosition,
                                       float oscillateDuration, float MoveBackDuration, float MoveToCenterDuration)
    : item(&item), position1(position1), position2(position2), endPosition(endPosition),
      oscillateDuration(oscillateDuration), MoveBackDuration(MoveBackDuration),
      MoveToCenterDuration(MoveToCenterDuration) {
    Animate();
}

void AnimatedMergedItem::Animate() {
    sequence.Kill();
    SceneObject& tile = *item;
    SceneObject& holder = *tile.Parent();
    holder.SetPosition(position1);
    // Starts at one end of the wobble, so the first tween turns it through 4 degrees, from -2 to
    // 2.
    tile.SetLocalEulerAngles({0, 0, -WOBBLE});
    sequence = Tween::Sequence(holder)
                   .Then(Tween::RotateLocal(tile, {0, 0, WOBBLE}, oscillateDuration).Ease(Ease::IN_OUT_SINE))
                   .With(Tween::MoveLocal(tile, {0, RISE, 0}, oscillateDuration).Ease(Ease::IN_OUT_SINE))
                   .Then(Tween::Move(holder, position2, MoveBackDuration).Ease(Ease::OUT_SINE))
                   .Then(Tween::Move(holder, endPosition, MoveToCenterDuration).Ease(Ease::IN_BACK))
                   .RealTime();
}
