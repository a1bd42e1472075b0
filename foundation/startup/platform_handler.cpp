#include "foundation/startup/platform_handler.h"

#include "engine/core/engine.h"

namespace PlatformHandler {

std::string GetPath() { return (Engine::Current().dataFolder / "").string(); }

std::string GetPlatform() { return Engine::Current().android.PlatformName(); }

std::string DeviceSystemLanguage() { return Engine::Current().android.SystemLanguage(); }

}  // namespace PlatformHandler
