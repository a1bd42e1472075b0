/*
 * Plays a clip against a countdown: each update takes the elapsed time off videoDuration, and the
 * picture shown is the one at the length minus what is left. With nothing left it stands still, at
 * the end or for want of a clip. A tap shows the controls for a while, a pause holds them, and the
 * end brings up its own overlay; restarting clears both.
 */
#include "devices/guide/video_player_manager.h"

#include "engine/core/assets.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/text/text_manager.h"

namespace {

constexpr Seconds FADE_DURATION = 0.1f;
constexpr Seconds OPTIONS_DURATION = 3;

void Hide(OpacityGroup& overlay) {
  overlay.alpha = 0;
  overlay.interactable = overlay.blocksPointer = false;
}

Routine FadeIn(OpacityGroup* overlay) {
  overlay->interactable = overlay->blocksPointer = true;
  // Never lowers the opacity, so a second tap on visible controls does not make them blink.
  co_await Over(FADE_DURATION, [overlay](float t) { overlay->alpha = std::max(overlay->alpha, t); });
}

}  // namespace

void VideoPlayerManager::OnEnable() {
  SetFullScreen(false);
  ButtonPressVudoziderGuide2();
}

void VideoPlayerManager::ButtonPressVudoziderGuide2() {
  const Language language = TextManager::CurrentLanguage();
  const bool chinese = language == Language::CN || language == Language::ZH_TW;
  Load((chinese ? chineseVideoClips : videoClips).front());
  RestartVideoPlayer();
}

void VideoPlayerManager::Load(const std::string& name) {
  // A clip that is already loaded stays open, and a name that failed is not tried again while it
  // stays the same.
  if (std::exchange(clipName, name) == name) return;
  auto opened = VideoClip::Open(AssetPath(name));
  if (!opened) Log::Problem("The guide cannot be played: {}", opened.error());
  clip = opened ? std::move(*opened) : nullptr;
  ui.screen.bitmap.reset();
  ui.failureMessage.SetActive(!clip);
}

void VideoPlayerManager::RestartVideoPlayer() {
  // A fade still running would bring the end overlay back over the restarted video.
  endRoutine.Stop();
  Hide(ui.endOfVideo);
  HideControls();
  videoDuration = clip ? clip->Length() : 0;
}

void VideoPlayerManager::Update() {
  // Time left implies a clip, because RestartVideoPlayer sets it to 0 without one.
  if (videoDuration <= 0 || B_isPaused) return;
  videoDuration -= Time::Delta();
  if (Bitmap frame; clip->DecodeAt(Position(), frame))
    ui.screen.bitmap = std::make_shared<const Bitmap>(std::move(frame));
  if (videoDuration > 0) return;
  HideControls();
  RestartRoutine(endRoutine, FadeIn(&ui.endOfVideo));
}

void VideoPlayerManager::PauseAndPlayVideoPlayer() {
  if (B_isPaused) return HideControls();
  // Otherwise the wait in ShowOptions would run out, hide the controls and end the pause.
  optionsRoutine.Stop();
  SetPaused(true);
}

void VideoPlayerManager::FullScreenVideoPlayer() {
  SetFullScreen(!B_isFullScreen);
  HideControls();
}

void VideoPlayerManager::SetPaused(bool paused) {
  B_isPaused = paused;
  ui.playAndPauseImg.text = paused ? "play_arrow" : "pause";
}

void VideoPlayerManager::SetFullScreen(bool fullScreen) {
  if (std::exchange(B_isFullScreen, fullScreen) != fullScreen) e_OnFullScreenChanged.Raise(fullScreen);
}

void VideoPlayerManager::HideControls() {
  optionsRoutine.Stop();
  Hide(ui.controls);
  SetPaused(false);
}

Routine VideoPlayerManager::ShowOptions() {
  if (videoDuration <= 0 || B_isPaused) co_return;
  co_await FadeIn(&ui.controls);
  co_await Wait(OPTIONS_DURATION);
  // Comes last because it stops the very routine it is called from.
  HideControls();
}
