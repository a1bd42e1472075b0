// Shows a group, and lets it take touches, only while a device is connected; or, reversed, only while it is not.
#pragma once

#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "engine/widgets/groups.h"

template <class Manager>
class EnableOnlyOnConnected final : public Component {
 public:
  explicit EnableOnlyOnConnected(OpacityGroup& group, bool reverseCondition = false)
      : group(group), reverseCondition(reverseCondition) {}

 private:
  void OnEnable() override { Update(); }
  void Update() override {
    const bool shown = (Manager::instance && Manager::instance->IsConnected()) != reverseCondition;
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksPointer = shown;
  }

  OpacityGroup& group;
  const bool reverseCondition;
};

using EnableOnlyOnVudoziderConnected = EnableOnlyOnConnected<QHX_Manager>;
using EnableOnlyOnMageneConnected = EnableOnlyOnConnected<MGS_Manager>;
