#include "foundation/startup/platform_handler.h"

#include "engine/core/engine.h"
#include "engine/ui/screen.h"

namespace PlatformHandler {

std::string GetPath() { return (Engine::Current().dataFolder / "").string(); }

std::string GetPlatform() { return Engine::Current().android.PlatformName(); }

std::string DeviceSystemLanguage() { return Engine::Current().android.SystemLanguage(); }

float GetAspectRatio() { return Screen::Size().x / Screen::Size().y; }

void OpenLink(const std::string& url) {
  if (const Status opened = Engine::Current().android.OpenUrl(url); !opened) Log::Problem("{}", opened.error());
}

}  // namespace PlatformHandler
