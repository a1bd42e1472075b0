/*
 * Hands the picture's pixels to ZXing without copying them, looks for QR codes only, and turns an
 * exception from the library into a logged warning and an empty result.
 */
#include "platform/media/qr_code.h"

#include <ZXing/ReadBarcode.h>

#include "platform/log.h"

std::optional<std::string> ReadQrCode(const Bitmap& picture) {
  // `front()` below needs at least one pixel.
  if (picture.pixels.empty()) return std::nullopt;
  try {
    const ZXing::ImageView view(&picture.pixels.front().r, picture.size.x, picture.size.y, ZXing::ImageFormat::RGBX);
    const auto code = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (code.isValid()) return code.text();
  } catch (const std::exception& failure) {
    Log::Warning("{}", failure.what());
  }
  return std::nullopt;
}
