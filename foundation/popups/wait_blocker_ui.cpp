/*
 * Passes the remark on as a text key, not finished text.
 */
#include "foundation/popups/wait_blocker_ui.h"

#include "foundation/kit/texts.h"

void WaitBlockerUI::SetRemark(std::string remarkKey) { kit::SetKey(widgets.remarkText, std::move(remarkKey)); }
