#include "engine/core/assets.h"

#include "engine/core/engine.h"

Path ShippedAssetFolder() { return ProgramFolder().parent_path() / "share/tamsel-bike/assets"; }

Path AssetPath(const std::string& name) { return Engine::Current().assetFolder / name; }

Result<std::string> ReadTextAsset(const std::string& name) {
  Result<std::string> text = ReadFile(AssetPath(name));
  if (text && text->ends_with('\n')) text->pop_back();
  return text;
}
