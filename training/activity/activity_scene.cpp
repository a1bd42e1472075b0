/*
 * Builds the node tree that a game is played in and hands out references to its parts.
 * `BuildActivityFrame` puts the texts, music, boards, remark pool, menu and panels under one root,
 * then returns some parts for the game's builder and bundles the rest for the activity's
 * constructor. The builder can add figures to the HUD through `AddReadout`. A game whose tables
 * cannot be used gets `BuildBrokenGameScene` instead.
 */
#include "training/activity/activity_scene.h"

#include "engine/ui/canvas.h"
#include "foundation/audio/bgm_player.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/text/text_manager.h"
#include "training/activity/brain_training_activity.h"
#include "training/activity/panels/menu_scene.h"
#include "training/activity/panels/panels_scene.h"
#include "training/session/way_home.h"

namespace {

constexpr Seconds REMARK_DURATION = 1.7f;
constexpr int REMARKS_POOLED = 3;

// The pool calls this to make a remark, so the label starts empty; `ShowFloatingRemark` gives it
// text, colour and size at each use.
Node& BuildRemark(Node& holder) {
  Node& remark = holder.AddChild("Remark");
  Node& text = kit::Panel(remark, {.color = theme::CARD, .radius = 36, .shadow = 14}, {}).node();
  auto& label = text.Add<Label>("", LabelStyle{.weight = Font::Weight::Bold, .wraps = false});
  TweenSettings fade = TweenSettings::Fade(REMARK_DURATION);
  // An in-quint ease has covered just 0.5^5, about 3%, of its way at half time, so the text stays
  // readable for most of its rise.
  fade.onHideEaseType = TweenEase::InQuint;
  auto& rise =
      remark.Add<TweenController>(TweenSettings::Slide({0, BrainTrainingActivity::REMARK_RISE}, {}, REMARK_DURATION));
  remark.Add<FloatingRemarkUI>(rise, remark.Add<TweenController>(fade), label);
  return remark;
}

Node& AddRemarkBoard(Node& root) {
  Node& board = kit::Board(root);
  board.GetInParents<Canvas>()->sortOrder = theme::layer::HUD - 1;
  ObjectPoolHandler::Of(root).AddPool({PoolType::ActivityRemark, BuildRemark, REMARKS_POOLED});
  return board;
}

}  // namespace

ActivityFrame BuildActivityFrame(Node& root, const GameScene& game) {
  root.AddChild("Texts").Add<TextManager>(TextListObject::OfGame(game.texts));
  // Tracks are numbered from 1 while sets count from 0: a location in set 0 plays `game_1`.
  root.Add<BgmPlayer>(BgmPlayer::Pieces{fmt::format("game_{}", SetOf(game.location) + 1)});

  Node& scenery = kit::Board(root, game.backdrop);
  Node& gameScreen = root.AddChild("GameScreen");
  // `OnStartState` turns it on, so the board and the stage stay hidden behind the start menu.
  gameScreen.SetActive(false);
  Node& board = kit::Board(gameScreen);
  Node& stage = kit::Stage(gameScreen);
  Node& remarks = AddRemarkBoard(root);

  const MenuParts menu = BuildInActivityMenu(root, game);
  Node& panels = kit::Layer(root, "Panels", theme::layer::MENU - 1);
  CountdownUI& countdown = BuildCountdown(panels, game.preCountdown);
  SessionOverUI& gameOver = BuildGameOver(panels);
  BrainTraining_ResultsUI& results = BuildResults(panels);
  // The values are matched by position, and several neighbours are `Node&`: two of them swapped
  // would still compile. Keep the order of `ActivityFrame` and `BrainTrainingActivity::Frame`.
  return {scenery,
          board,
          stage,
          menu.hud,
          {gameScreen, remarks, countdown, menu.menu, gameOver, results,
           std::string(LevelTableOf(CategoryOf(game.location))), game.weightageSettings}};
}

Label& AddReadout(Node& hud, std::string captionKey) {
  Node& pill = kit::Pill(hud, Rect::Sized(0, theme::CONTROL_HEIGHT));
  pill.Get<Row>()->options = {.gap = 12, .padding = {22, 0}};
  // With an empty key the pill holds the figure alone.
  if (!captionKey.empty()) kit::Caption(pill, std::move(captionKey), {.oneLine = true});
  return kit::Plain(pill, "0", {.size = 32, .bold = true, .oneLine = true});
}

void BuildBrokenGameScene(Node& root, const std::string& fault) {
  Log::Problem("{}", fault);
  Node& card = kit::Card(kit::Stage(root, "shell/menu_backdrop"), {.width = 760, .gap = theme::MARGIN});
  kit::Title(card, "Game_Broken");
  kit::Body(card, "Game_BrokenHint");
  // The fault is shown as plain text, while the other lines on the card are text keys.
  kit::Plain(card, fault, {.size = theme::CAPTION_SIZE, .color = theme::NEGATIVE});
  kit::PrimaryButton(card, "Game_BackToCentre", {.icon = "home"}).node().Add<LoadSceneButton>(HubScene());
}
