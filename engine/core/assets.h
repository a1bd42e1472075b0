// The files shipped with the app, named by their path under the asset folder.
#pragma once

#include <string>

#include "platform/storage/files.h"

// Where the assets lie beside the running program, in a build folder as when installed.
Path ShippedAssetFolder();

Path AssetPath(const std::string& name);
// A text asset, less the line break that ends its last line.
Result<std::string> ReadTextAsset(const std::string& name);
