/*
 * Builds two looks of waiting around the same cyclist: the overlay that SceneLoader shows during a
 * switch, and the scene "LoadingScreen" with its progress bar. The overlay is built at once under
 * the given root. The scene is just entered in the table, and its builder runs when it is loaded
 * by name.
 */
#include "foundation/scenes/loading_scene.h"

#include "foundation/kit/kit.h"
#include "foundation/scenes/loading_screen_manager.h"

namespace {

constexpr Seconds OVERLAY_FADE = 0.3f;
constexpr float WHEEL_SPEED = 260;
// From the middle of the cyclist's picture.
constexpr Vec2 WHEEL_HUBS[] = {{-100, -132}, {100, -132}};

// A cyclist whose wheels turn, above a column for the words.
Node& AddCyclist(Node& parent) {
  kit::Backdrop(parent, "shell/menu_backdrop");
  Node& rider = parent.AddChild("Cyclist", Rect::Centered({0, 70}));
  for (const Vec2& hub : WHEEL_HUBS)
    kit::Picture(rider, "shell/wheel", Rect::Centered(hub)).node().Add<kit::Spin>(WHEEL_SPEED);
  kit::Picture(rider, "shell/cyclist");
  return kit::Column(parent, {.gap = theme::GAP, .stretch = true}, Rect::Centered({0, -210}, {640, 0}));
}

void BuildLoadingScreen(Node& root) {
  Node& words = AddCyclist(kit::Layer(root, "Screen", theme::layer::LOADING));
  Label& text = kit::Plain(words, {}, {.size = theme::HEADING_SIZE, .bold = true});
  root.Add<LoadingScreenManager>(kit::ProgressBar(words), text);
}

}  // namespace

SceneLoader& AddSceneLoader(Node& root, SceneTable table) {
  Node& layer = kit::Layer(root, "Loading", theme::layer::LOADING);
  Node& overlay = kit::Veil(layer, "LoadingOverlay", CLEAR);
  TweenedObject& transition = kit::Fading(overlay, OVERLAY_FADE);
  kit::Title(AddCyclist(overlay), "Loading", {.color = theme::PRIMARY});
  // Must come before the table is moved into the loader. A builder the caller has put under this
  // name is replaced.
  table[LoadingScreenManager::SCENE_NAME] = BuildLoadingScreen;
  return layer.Add<SceneLoader>(std::move(table), transition);
}
