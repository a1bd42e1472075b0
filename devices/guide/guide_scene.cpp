#include "devices/guide/guide_scene.h"

#include "foundation/kit/kit.h"

namespace {

// A row of buttons over the dimmed picture.
Node& AddOverlay(Node& picture, const char* name) {
  Node& overlay = kit::Row(picture, {.gap = theme::MARGIN}, Rect::Fill());
  overlay.name = name;
  overlay.Add<Image>(PanelStyle{.color = theme::VEIL});
  overlay.Add<OpacityGroup>(0);
  return overlay;
}

Button& AddControl(Node& overlay, const char* name, const char* icon, float size = theme::CONTROL_HEIGHT) {
  return kit::IconButton(overlay, name, icon, {.rect = Rect::Sized(size, size), .color = theme::CARD});
}

}  // namespace

VideoPlayerManager& AddGuidePlayer(Node& parent, const Rect& rect, Node& page) {
  Node& frame = kit::Panel(parent, {.color = theme::SOFT}, rect).node();
  frame.name = "Guide";
  Node& cinema = kit::Veil(page, "FullScreenGuide", BLACK);
  cinema.SetActive(false);

  auto& screen = AddNode<Image>(frame, "Video", Rect::Fill(), std::string());
  Node& picture = screen.node();
  Label& failure = kit::Body(picture, "Guide_CannotPlay", {.rect = Rect::Fill(theme::MARGIN)});
  Node &controls = AddOverlay(picture, "Controls"), &end = AddOverlay(picture, "End");
  Button& restart = AddControl(controls, "Restart", "replay");
  Button& pause = AddControl(controls, "Pause", "pause", 104);
  Button& again = kit::PrimaryButton(end, "Guide_PlayAgain", {.icon = "replay"});

  auto& player = frame.Add<VideoPlayerManager>(
      VideoPlayerManager::Widgets{screen, *controls.Get<OpacityGroup>(), *end.Get<OpacityGroup>(),
                                  *pause.node().GetInChildren<Label>(), failure.node()});
  picture.Add<PointerArea>().e_OnTap.Add(player, &VideoPlayerManager::TapVideoPlayer);
  restart.OnClick(player, &VideoPlayerManager::RestartVideoPlayer);
  pause.OnClick(player, &VideoPlayerManager::PauseAndPlayVideoPlayer);
  again.OnClick(player, &VideoPlayerManager::PlayButtonAtEnd);
  for (Node* overlay : {&controls, &end}) {
    Button& button =
        AddControl(*overlay, "FullScreen", "fullscreen").OnClick(player, &VideoPlayerManager::FullScreenVideoPlayer);
    player.e_OnFullScreenChanged.Add(button, [&icon = *button.node().GetInChildren<Label>()](bool full) {
      icon.text = full ? "fullscreen_exit" : "fullscreen";
    });
  }
  player.e_OnFullScreenChanged.Add(player, [&picture, &frame, &cinema](bool full) {
    cinema.SetActive(full);
    picture.SetParent(full ? cinema : frame);
  });
  return player;
}
