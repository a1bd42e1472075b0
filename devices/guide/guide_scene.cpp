/*
 * Builds the video frame, its subtitle band, the two button overlays and the full-screen cover,
 * and wires them to the player. The player drives the widgets through references, and the subtitle
 * reads the player's position back. Full screen moves the picture node between the frame and the
 * cover, so the overlays and the band go along with it.
 */
#include "devices/guide/guide_scene.h"

#include "foundation/kit/kit.h"
#include "foundation/text/text_manager.h"

namespace {

struct Subtitle {
  double from;
  const char* key;
};

// The seconds at which the steps of tools/guide/storyboard.py start.
constexpr std::array<Subtitle, 5> SUBTITLES{{{0, "Guide_SwitchOn"},
                                             {3.8, "Guide_ClearForehead"},
                                             {6.8, "Guide_PutOn"},
                                             {10.4, "Guide_CheckSensors"},
                                             {14, "Guide_Ready"}}};
constexpr float SUBTITLE_SHARE = 0.2f;
constexpr float SUBTITLE_SIZE = 24, FULL_SCREEN_SUBTITLE_SIZE = 48;

// Finds the last step that has begun: at 7 seconds 3.8 and 6.8 have passed but 10.4 has not, so
// step ends at 2 and the text starts with "3. ". The starts must ascend, because the search ends
// at the first one still to come.
std::string SubtitleAt(double seconds) {
  size_t step = 0;
  while (step + 1 < SUBTITLES.size() && SUBTITLES[step + 1].from <= seconds) ++step;
  return fmt::format("{}. {}", step + 1, Localized(SUBTITLES[step].key));
}

// Covers the clip's own captions, unless they are in the user's language.
class SubtitleBand final : public Widget {
  void HandDown(Inherited& state, const Box&) const override {
    const Language language = TextManager::CurrentLanguage();
    // ZH_TW has the same list of clips as CN but keeps the band, as do the other languages over
    // the English clip.
    if (language == Language::EN || language == Language::CN) state.tint.a = 0;
  }
};

// Keeps the band on the lower part of the clip as it is drawn, which is lower or narrower than its node when the
// screen's shape is not the clip's.
class BandOnClip final : public Widget {
 public:
  BandOnClip(const Image& screen, Node& band) : screen(screen), band(band) {}

 private:
  void Arrange(const Box& box) override {
    const Box clip = screen.FittedIn(box);
    // An empty box would divide by zero, and a clip without height would flatten the band. The
    // anchors then stay as they were, at first the bottom fifth of the picture.
    if (box.Size().x <= 0 || box.Size().y <= 0 || clip.Size().y <= 0) return;
    // Turns the drawn clip into fractions of the box. In a box 400 high with the clip from 100 to
    // 300, low.y is 0.25 and high.y is 0.75, so the band reaches from 0.25 to 0.25 + 0.2 * 0.5 =
    // 0.35.
    const Vec2 low = (clip.min - box.min) / box.Size(), high = (clip.max - box.min) / box.Size();
    band.rect.anchorMin = low;
    band.rect.anchorMax = {high.x, low.y + SUBTITLE_SHARE * (high.y - low.y)};
  }

  const Image& screen;
  Node& band;
};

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
  Node& band =
      kit::Panel(picture, {.color = theme::CARD}, {.anchorMin = {0, 0}, .anchorMax = {1, SUBTITLE_SHARE}}).node();
  Label& failure = kit::Body(picture, "Guide_CannotPlay", {.rect = Rect::Fill(theme::MARGIN)});
  Node &controls = AddOverlay(picture, "Controls"), &end = AddOverlay(picture, "End");
  Button& restart = AddControl(controls, "Restart", "replay");
  Button& pause = AddControl(controls, "Pause", "pause", 104);
  Button& again = kit::PrimaryButton(end, "Guide_PlayAgain", {.icon = "replay"});

  // Added to the frame rather than the picture, so it stays in place when the picture moves to the
  // cover.
  auto& player = frame.Add<VideoPlayerManager>(
      VideoPlayerManager::Widgets{screen, *controls.Get<OpacityGroup>(), *end.Get<OpacityGroup>(),
                                  *pause.node().GetInChildren<Label>(), failure.node()});
  band.Add<SubtitleBand>();
  picture.Add<BandOnClip>(screen, band);
  // With the failure message up there is no clip to follow, so the band stays without text.
  Label& subtitle = kit::Live(
      band, [&player, &failure] { return failure.node().IsActiveSelf() ? "" : SubtitleAt(player.Position()); },
      {.size = SUBTITLE_SIZE, .bold = true, .rect = Rect::Fill({8, 0})});
  picture.Add<PointerArea>().e_OnTap.Add(player, &VideoPlayerManager::TapVideoPlayer);
  restart.OnClick(player, &VideoPlayerManager::RestartVideoPlayer);
  pause.OnClick(player, &VideoPlayerManager::PauseAndPlayVideoPlayer);
  again.OnClick(player, &VideoPlayerManager::PlayButtonAtEnd);
  // Either overlay can be the one on show, so each gets its own full-screen button, and both icons
  // follow the event.
  for (Node* overlay : {&controls, &end}) {
    Button& button =
        AddControl(*overlay, "FullScreen", "fullscreen").OnClick(player, &VideoPlayerManager::FullScreenVideoPlayer);
    player.e_OnFullScreenChanged.Add(button, [&icon = *button.node().GetInChildren<Label>()](bool full) {
      icon.text = full ? "fullscreen_exit" : "fullscreen";
    });
  }
  player.e_OnFullScreenChanged.Add(player, [&picture, &frame, &cinema, &subtitle](bool full) {
    subtitle.size = full ? FULL_SCREEN_SUBTITLE_SIZE : SUBTITLE_SIZE;
    cinema.SetActive(full);
    picture.SetParent(full ? cinema : frame);
  });
  return player;
}
