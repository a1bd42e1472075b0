// The scene that holds the app-wide services and stays loaded for the whole run.
#pragma once

#include "app/config.h"
#include "platform/android.h"
#include "platform/media/audio.h"
#include "platform/media/camera_feed.h"
#include "standins/plugin/simulated_plugin.h"

inline constexpr const char* PERSISTENT_SCENE = "Persistent";

// What the services reach the world through. All of it outlives the scene.
struct Outside {
  HttpTransport& transport;
  AndroidServices& android;
  standins::SimulatedPlugin* plugin;
  AudioOutput* audio;
  CameraFeed* camera;
};

void BuildPersistentScene(Node& root, const Config& config, const Outside& outside);
