/*
 * Builds the scanner page inside the given screen and hands its parts to a VudoziderQRScanner. One
 * card holds the camera view, the other the instructions and a feedback area. The page starts
 * inactive, while the scanner component sits on the screen node, so hiding the page does not take
 * the component with it.
 */
#include "devices/qr/qr_scanner_scene.h"

#include "foundation/kit/kit.h"

namespace {

Node& AddFeedback(Node& parent, const char* name, const char* key, const char* icon, Color color) {
  Node& row = kit::Row(parent, {.gap = theme::GAP}, Rect::Fill());
  row.name = name;
  kit::Badge(row, icon, color);
  kit::Body(row, key, {.bold = true, .align = anchor::LEFT, .rect = Rect::Grow()});
  return row;
}

}  // namespace

VudoziderQRScanner& AddQrScanner(Node& screen, OpacityGroup& searchPage, Label& connectedDevice) {
  const kit::PageParts page = kit::Page(screen, "Scanner", "QR_Scan");
  page.root.SetActive(false);
  Node& cards = kit::Row(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill());

  Node& viewfinder =
      kit::Panel(kit::Card(cards, {.padding = theme::MARGIN}), {.color = theme::TEXT}, Rect::Sized(720, 540)).node();
  viewfinder.Add<Mask>();
  auto& preview = AddNode<Image>(viewfinder, "Preview", Rect::Fill(), std::string());
  // The fill is clear, so this frame marks an area of the preview without covering it.
  kit::Panel(viewfinder, {CLEAR, theme::CARD_RADIUS, 6, theme::HIGHLIGHT}, Rect::Sized(340, 340));

  Node& side = kit::Card(cards, {.rect = Rect::Grow(), .padding = theme::MARGIN, .gap = theme::MARGIN});
  kit::Picture(side, "devices/scan_code", Rect::Sized(392, 220));
  kit::Body(side, "QR_Hint");
  kit::Divider(side);
  Node& feedback = side.AddChild("Feedback", Rect::Sized(0, 150));
  Node& noCode = AddFeedback(feedback, "NoCode", "QR_NoCode", "photo_camera", theme::PRIMARY);
  // The three rows inside fill the same rectangle, which NoCode fills too, so they overlap unless
  // all but one are hidden. Nothing is hidden here, and the scanner is given the parent rather
  // than the single rows.
  Node& detected = feedback.AddChild("Detected", Rect::Fill());
  AddFeedback(detected, "IncorrectQR", "QR_Incorrect", "close", theme::NEGATIVE);
  AddFeedback(detected, "Unavailable", "QR_Unavailable", "bluetooth_disabled", theme::ACCENT);
  AddFeedback(detected, "Connecting", "Connecting", "check", theme::POSITIVE);

  auto& scanner = screen.Add<VudoziderQRScanner>(
      VudoziderQRScanner::Widgets{page.root, searchPage, connectedDevice, preview, noCode, detected});
  page.back.OnClick(scanner, &VudoziderQRScanner::CloseScanner);
  return scanner;
}
