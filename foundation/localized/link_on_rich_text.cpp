/*
 * Creation turns on rich text and tap handling, and each refresh writes the localised text that
 * taps are later tested against.
 */
#include "foundation/localized/link_on_rich_text.h"

#include "engine/ui/control.h"
#include "engine/widgets/label.h"
#include "foundation/startup/platform_handler.h"
#include "foundation/text/text_manager.h"

void LinkOnRichText::OnCreate() {
  Label& label = *node().Get<Label>();
  label.richText = true;
  defaultSize = label.size;
  node().Add<PointerArea>().e_OnTap.Add(*this, [this](const Pointer& pointer) { OpenLinkAt(pointer.position); });
}

void LinkOnRichText::Updatetext() {
  Label& label = *node().Get<Label>();
  label.text = Localized(messageKey);
  // Added to the size noted at creation, so that repeated refreshes do not pile up adjustments.
  label.size = defaultSize + TextManager::FontSizeAdjustment();
}

void LinkOnRichText::OpenLinkAt(Vec2 point) const {
  const auto link = node().Get<Label>()->LinkAt(point);
  // Logs -1 for a tap that hits no link.
  Log::Info("{}", link ? link->index : -1);
  if (link) PlatformHandler::OpenLink(link->address);
}
