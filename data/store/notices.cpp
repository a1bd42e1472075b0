#include "data/store/notices.h"

namespace notices {

void Show(const Message& message) { Log::Info("Message: {} {}", message.header, message.body); }
void ShowLoading(const std::string& header, const std::string& body) { Log::Info("Waiting: {} {}", header, body); }
void HideLoading() { Log::Info("Waiting is over"); }
void HideAll() { Log::Info("Messages are over"); }

void ShowBlocker(const std::string& remark) { Log::Info("Blocked: {}", remark); }
void HideBlocker() { Log::Info("Unblocked"); }
bool IsBlockerShowing() { return false; }

}  // namespace notices
