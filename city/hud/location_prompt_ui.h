// Says where the rider has arrived, and aims its button at that place's scene.
#pragma once

#include "data/records/location_id.h"
#include "engine/core/component.h"
#include "foundation/scenes/scene_id.h"

class Image;
class Label;
class LoadSceneButton;

// What lies behind a place's door: its game, or the hub.
SCENE SceneOf(LocationID location);

class LocationPromptUI final : public Component {
 public:
  struct Widgets {
    Label& promptMessageUI;
    Image& emblem;
    LoadSceneButton& loadSceneButton;
  };

  explicit LocationPromptUI(Widgets widgets) : ui(widgets) {}

  void SetLocation(LocationID locationID);

 private:
  Widgets ui;
};
