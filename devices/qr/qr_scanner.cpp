/*
 * Reads a headband's address from a QR code seen by the camera and connects to it. TryOpenScanner
 * settles the permission, then OpenScanner starts the camera and a routine that decodes once a
 * second. Update keeps the preview bitmap current, and ScanCapture decodes that same bitmap, so
 * what is read is what is shown. An accepted attempt closes the scanner, and the search screen
 * beneath follows the rest through the manager's events.
 */
#include "devices/qr/qr_scanner.h"

#include "devices/bridge/permissions.h"
#include "devices/connection/vudozider_connection_manager.h"
#include "engine/core/engine.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/popups/popup_manager.h"
#include "platform/media/camera_feed.h"
#include "platform/media/qr_code.h"
#include "platform/strings.h"

namespace {

constexpr std::string_view MARKER = "kb02";
// Six pairs of digits and the five colons between them: 6 * 2 + 5 = 17.
constexpr size_t ADDRESS_LENGTH = 17;
constexpr Seconds SCAN_PERIOD = 1;
// A camera that is still starting sends smaller frames than this.
constexpr int NARROWEST_FRAME = 100;
constexpr int HALF_TURN = 180;

// Null both when no DeviceCamera exists and when it holds no feed, so callers need one check.
CameraFeed* Feed() { return DeviceCamera::instance ? DeviceCamera::instance->feed : nullptr; }

}  // namespace

// Slashes go first, so an address that follows "kb02/" ends up directly behind the marker. The
// last marker counts, and whatever stands before it is ignored. The match is case-sensitive, and
// the rest must have exactly 17 characters, so any text after the address makes the code invalid.
std::optional<std::string> AddressInQrCode(const std::string& text) {
  const std::string trimmed = ReplaceAll(text, "/", "");
  Log::Info("QR Trimmed Result: {}", trimmed);
  const size_t marker = trimmed.rfind(MARKER);
  if (marker == std::string::npos) return std::nullopt;
  std::string address = Trim(trimmed.substr(marker + MARKER.size()));
  Log::Info("QR VUDOZIDER RESULT: {}", address);
  if (CharacterCount(address) != ADDRESS_LENGTH || !Contains(address, ":")) return std::nullopt;
  return address;
}

void VudoziderQRScanner::TryOpenScanner() {
  Engine& engine = Engine::Current();
  if (!engine.preferences.GetString(REQUEST_COUNT_KEY)) engine.preferences.SetInt(REQUEST_COUNT_KEY, 0);
  // A permission already granted skips the count, even when the one request has been used up.
  if (engine.android.HasPermission(permission::CAMERA)) return OpenScanner();

  const int requests = engine.preferences.GetInt(REQUEST_COUNT_KEY);
  if (requests >= MAX_REQUEST_COUNT)
    return PopupManager::instance->Show_OkPopup({.header = "AppPermissions", .body = "QR_NoCameraPermission"});
  // Nothing follows the answer here, so after granting the permission the user presses the button
  // again. The request is counted whatever the answer: the first press makes the count 1, and a
  // later one without permission gets the popup.
  engine.android.RequestPermission(permission::CAMERA, {});
  engine.preferences.SetInt(REQUEST_COUNT_KEY, requests + 1);
}

void VudoziderQRScanner::OpenScanner() {
  // The camera starts before anything is shown, so a failure leaves the search screen visible
  // under the popup.
  if (!PlayCamera()) return PopupManager::instance->Show_OkPopup({.body = "QR_NoCamera"});
  ui.scanner.SetActive(true);
  ui.scanVudozIderUI.alpha = 0;
  RestartRoutine(scanning, ScanEverySecond());
}

// Also called from OnDisable, when the scanner may never have been opened, so the steps must not
// assume a running camera.
void VudoziderQRScanner::CloseScanner() {
  scanning.Stop();
  StopCamera();
  // Otherwise the next opening would show the old picture and, as the first capture runs at once,
  // could decode it.
  ui.camPreview.bitmap.reset();
  ui.scanVudozIderUI.alpha = 1;
  ui.scanner.SetActive(false);
}

bool VudoziderQRScanner::PlayCamera() {
  const Status started = Feed() ? Feed()->Play() : Fail("there is no camera");
  if (!started) Log::Warning("{}", started.error());
  return static_cast<bool>(started);
}

void VudoziderQRScanner::StopCamera() {
  if (Feed()) Feed()->Stop();
}

void VudoziderQRScanner::Update() {
  Bitmap frame;
  // `scanning` is tested first: the routine starts only after the feed has played, so Feed() is
  // not null past this point.
  if (!scanning || !Feed()->TakeFrame(frame)) return;
  if (frame.size.x < NARROWEST_FRAME) return Log::Info("Still waiting another frame for correct info...");
  ui.camPreview.bitmap = std::make_shared<const Bitmap>(std::move(frame));
  const bool mirrored = Feed()->IsVerticallyMirrored();
  Rect& rect = ui.camPreview.node().rect;
  // A sideways flip together with a half turn equals a vertical flip, which undoes the mirroring.
  // With a rotation angle of 90, a mirrored feed gets 180 - 90 = 90 and an upright one -90.
  rect.rotation = static_cast<float>((mirrored ? HALF_TURN : 0) - Feed()->RotationAngle());
  rect.scale.x = mirrored ? -1 : 1;
}

Routine VudoziderQRScanner::ScanEverySecond() {
  // The wait stands in the loop's last clause, so the first capture comes without delay.
  for (;; co_await Wait(SCAN_PERIOD)) ScanCapture();
}

void VudoziderQRScanner::ScanCapture() {
  const auto text = ui.camPreview.bitmap ? ReadQrCode(*ui.camPreview.bitmap) : std::nullopt;
  ui.noQRDetected.SetActive(!text);
  ui.qrDetected.SetActive(text.has_value());
  if (!text) {
    Log::Info("NO QR DETECTED!");
    return ShowFeedback("");
  }
  if (const auto address = AddressInQrCode(*text)) return ConnectTo(*address);
  ShowFeedback("IncorrectQR");
}

void VudoziderQRScanner::ConnectTo(const std::string& address) {
  Log::Info("QR Try Connect to {}", address);
  auto& connections = *VudozIderConnectionManager::instance;
  // By the scan's own address, so that the band is saved as the same device as when its card is tapped.
  const auto detected = connections.FindDetected(address);
  // A headband the scan has not detected counts as INACTIVE without an attempt being made.
  const auto result =
      detected ? connections.TryConnect(*detected, HEADBAND_DEVICE_TYPE) : ConnectAttemptResult::INACTIVE;
  if (result == ConnectAttemptResult::INACTIVE) ShowFeedback("Unavailable");
  // After a refusal the scanner stays open, and the next capture tries again a second later.
  if (result != ConnectAttemptResult::SUCCESS) return;
  ui.connectedDeviceUI.text = address;
  ShowFeedback("Connecting");
  Log::Info("QR VUDOZIDER CONNECT: Connecting to {}", address);
  CloseScanner();
}

// Shows the child of that name and hides its siblings, so an earlier message does not linger.
void VudoziderQRScanner::ShowFeedback(std::string_view name) {
  for (const auto& feedback : ui.qrDetected.children()) feedback->SetActive(feedback->name == name);
}
