// Plays the guide that shows how to put the headband on. The two Chinese languages have a list of clips of their own.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "platform/media/video_clip.h"

class Image;
class Label;
class OpacityGroup;

class VideoPlayerManager final : public Component {
 public:
  struct Widgets {
    Image& screen;
    OpacityGroup& controls;
    OpacityGroup& endOfVideo;
    // An icon.
    Label& playAndPauseImg;
    // Shown in the place of a video that cannot be played.
    Node& failureMessage;
  };

  explicit VideoPlayerManager(const Widgets& widgets) : ui(widgets) {}

  // Picks the clip by the language, and plays it from its start.
  void ButtonPressVudoziderGuide2();
  void TapVideoPlayer() { RestartRoutine(optionsRoutine, ShowOptions()); }
  void PauseAndPlayVideoPlayer();
  void FullScreenVideoPlayer();
  void RestartVideoPlayer();
  void PlayButtonAtEnd() { RestartVideoPlayer(); }
  // The seconds that have been played.
  double Position() const { return clip ? clip->Length() - videoDuration : 0; }

  const Widgets ui;
  // Asset names. The first of a list is played.
  std::vector<std::string> videoClips{"video/guide_en.ogv"}, chineseVideoClips{"video/guide_cn.ogv"};
  bool B_isPaused = false;
  bool B_isFullScreen = false;
  // The seconds that are left.
  double videoDuration = 0;
  Event<bool> e_OnFullScreenChanged;

 private:
  void OnEnable() override;
  void Update() override;

  void Load(const std::string& name);
  void SetPaused(bool paused);
  void SetFullScreen(bool fullScreen);
  // The video then plays on.
  void HideControls();
  Routine ShowOptions();

  std::string clipName;
  std::unique_ptr<VideoClip> clip;
  RoutineHandle optionsRoutine, endRoutine;
};
