/*
 * Turns the camera's movement along x into a sideways shift of the picture's offset.
 */
#include "city/scenery/background_scrolling_effect.h"

#include "city/scenery/game_camera.h"

void BackgroundScrollingEffect::Start() {
  // Without a game camera by now, cam stays empty and FixedUpdate does nothing.
  if (!GameCamera::instance) return;
  cam = GameCamera::instance->GetCamera();
  prevCameraPosX = cam->transform().localPosition.x;
}

void BackgroundScrollingEffect::FixedUpdate() {
  if (!allowScrolling || !cam) return;
  const float x = cam->transform().localPosition.x;
  if (x != prevCameraPosX) Scrolling(x - prevCameraPosX);
  prevCameraPosX = x;
}

void BackgroundScrollingEffect::Scrolling(float delta) {
  offset += delta * Time::Delta() * scrollingSpeed;
  rend.options.material.offset.x = offset;
}
