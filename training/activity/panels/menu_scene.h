// The looks of a game's HUD, banner, start menu and pause menu.
#pragma once

#include "training/activity/activity_scene.h"

struct MenuParts {
  BrainTraining_InActivityMenu& menu;
  Node& hud;
};

MenuParts BuildInActivityMenu(Node& root, const GameScene& game);
