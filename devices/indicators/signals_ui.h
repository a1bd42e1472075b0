// The small status lights of the two devices.
#pragma once

#include "engine/core/node.h"

class Image;

class DeviceSignalsUI : public Component {
 protected:
  // A device that the app does not use is struck through.
  explicit DeviceSignalsUI(Node* strikeUI) : strikeUI(strikeUI) {}

  bool isCapturingSignals = false;

 private:
  void OnEnable() override;
  void OnDisable() override { isCapturingSignals = false; }
  virtual bool IsInUse() const = 0;

  Node* const strikeUI;
};

class VudozIderSignalsUI final : public DeviceSignalsUI {
 public:
  // The last three are optional.
  struct Widgets {
    std::vector<Image*> channels;
    Image* outline = nullptr;
    Image* ppgSignal = nullptr;
    Node* strikeUI = nullptr;
  };

  explicit VudozIderSignalsUI(Widgets widgets) : DeviceSignalsUI(widgets.strikeUI), ui(std::move(widgets)) {}

  void UpdateChannelStatus();

  const Widgets ui;

 private:
  void Update() override { UpdateChannelStatus(); }
  bool IsInUse() const override;
};

class MageneSignalsUI final : public DeviceSignalsUI {
 public:
  MageneSignalsUI(Image& outline, Node& strikeUI) : DeviceSignalsUI(&strikeUI), outline(outline) {}

  void UpdateChannelStatus();

  Image& outline;

 private:
  void Update() override { UpdateChannelStatus(); }
  bool IsInUse() const override;
};
