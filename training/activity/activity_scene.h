// The scene that all games share: backdrop, music, HUD, start menu, instructions, countdown, banner, pause, device
// prompts and results. A game's builder calls it, fills the board, and adds its activity to the root.
#pragma once

#include "training/activity/brain_training_activity.h"

struct InstructionPage {
  // 640 x 360.
  std::string picture;
  std::string textKey;
};

struct GameScene {
  LocationID location;
  std::string backdrop;
  // The game's own text tables, under `assets/texts/game/`.
  std::vector<std::string> texts;
  std::vector<InstructionPage> instructions;
  // Of the game, for the start menu.
  std::string titleKey;
  std::string weightageSettings;
  CountdownUI::PRECOUNTDOWNDISPLAYTYPE preCountdown = CountdownUI::READY;
  bool showsLevelAndScore = true;
  // The banner's middle, from that of the 1280 x 800 stage.
  Vec2 bannerPosition;
};

struct ActivityFrame {
  // 1920 x 1200, over the backdrop. What is put here is there behind the start menu too.
  Node& scenery;
  // 1920 x 1200 and, in front of it, 1280 x 800 for kit cards. Both are inactive until the first level is set up. The
  // HUD takes the top `HUD_HEIGHT` of the stage.
  Node& board;
  Node& stage;
  // A row after the level, the score and the round, for `AddReadout`.
  Node& hud;
  // For the activity's constructor.
  BrainTrainingActivity::Frame parts;
};

inline constexpr float HUD_HEIGHT = 100;

ActivityFrame BuildActivityFrame(Node& root, const GameScene& game);

// A pill with a caption and a figure. It gives the figure, whose parent is the pill.
Label& AddReadout(Node& hud, std::string captionKey);

// Where a point of a backdrop's drawing (1280 x 800, y down) lies on a board.
inline Vec2 BackdropToBoard(Vec2 point) { return Vec2(point.x - 640, 400 - point.y) * 1.5f; }

// In the place of a game whose table is broken: what is wrong, and the way back to the hub.
void BuildBrokenGameScene(Node& root, const std::string& fault);
