// The look of the two search screens.
#pragma once

#include "devices/pairing/scan_device_ui.h"

// Each fills the given node, which is inactive until the search is opened, and leads back to `homeScreen`.
ScanVudozIderUI& BuildHeadbandSearch(Node& screen, Node& homeScreen);
ScanMageneUI& BuildSensorSearch(Node& screen, Node& homeScreen);
