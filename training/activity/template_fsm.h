// The smallest state machine: the pattern to copy for a new one.
#pragma once

#include <array>
#include <string_view>

#include "training/activity/base_fsm.h"

namespace TemplateFSMModule {

enum class State { Start, Update, End };

constexpr std::string_view StateName(State state) {
  return std::array{"Start", "Update", "End"}.at(static_cast<size_t>(state));
}

class TemplateFSM final : public BaseFSM<State> {
 public:
  TemplateFSM() : BaseFSM(State::Start, {{State::Start, State::Update}, {State::Update, State::End}}) {}
};

}  // namespace TemplateFSMModule
