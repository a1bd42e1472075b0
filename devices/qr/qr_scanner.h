// Pairs the headband whose QR code is held in front of the camera.
#pragma once

#include <optional>
#include <string>

#include "engine/core/node.h"

class CameraFeed;
class Image;
class Label;
class OpacityGroup;

// Holds the tablet's camera for the scanner. The feed must outlive it; null when there is no camera.
class DeviceCamera final : public Component {
 public:
  static inline Handle<DeviceCamera> instance;

  explicit DeviceCamera(CameraFeed* feed) : feed(feed) {}

  CameraFeed* const feed;

 private:
  void OnCreate() override { instance = this; }
};

// The Bluetooth address in a headband's code; nothing for any other text.
std::optional<std::string> AddressInQrCode(const std::string& text);

class VudoziderQRScanner final : public Component {
 public:
  // The preference that counts how often the camera permission was asked for.
  static constexpr char REQUEST_COUNT_KEY[] = "requestCount";
  static constexpr int MAX_REQUEST_COUNT = 1;

  struct Widgets {
    Node& scanner;
    // The search screen, which is invisible while the scanner is open.
    OpacityGroup& scanVudozIderUI;
    Label& connectedDeviceUI;
    Image& camPreview;
    Node& noQRDetected;
    // Its children are the feedbacks, named "IncorrectQR", "Unavailable" and "Connecting".
    Node& qrDetected;
  };

  explicit VudoziderQRScanner(const Widgets& widgets) : ui(widgets) {}

  // Opens it if the camera may be used. The permission is asked for once in the app's life.
  void TryOpenScanner();
  void CloseScanner();
  // Reads the frame that is on show.
  void ScanCapture();
  bool PlayCamera();
  void StopCamera();

  const Widgets ui;

 private:
  void OnDisable() override { CloseScanner(); }
  void Update() override;

  void OpenScanner();
  Routine ScanEverySecond();
  void ConnectTo(const std::string& address);
  void ShowFeedback(std::string_view name);

  RoutineHandle scanning;
};
