// The look of the QR scanner.
#pragma once

#include "devices/qr/qr_scanner.h"

// A page over the search screen, hidden until the scanner is opened. It names the band in `connectedDevice`.
VudoziderQRScanner& AddQrScanner(Node& screen, OpacityGroup& searchPage, Label& connectedDevice);
