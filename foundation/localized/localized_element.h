// The base of what follows the current language: it refreshes at the end of the frame in which it is enabled, so that
// whatever was set during that frame counts, and again on every change of language. Switched off, it leaves its widget
// alone.
#pragma once

#include "engine/core/component.h"

class LocalizedElement : public Component {
 private:
  virtual void Refresh() = 0;

  void OnEnable() final { StartRoutine(RefreshAtEndOfFrame()); }
  void Start() final;
  void RefreshUnlessOff();
  Routine RefreshAtEndOfFrame();
};
