// The look of the contact check and the signal check.
#pragma once

#include "devices/signal_check/signal_quality_check.h"

// Nothing of it shows until a panel is opened. The parent must stay active, so that no acknowledgement is missed.
SignalQualityCheck& AddSignalQualityCheck(Node& layer);
