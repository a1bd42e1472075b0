// Gives the grid on its node, or the node's own rectangle, the settings of the window's width class.
#pragma once

#include <array>
#include <variant>

#include "engine/ui/layout.h"
#include "foundation/layout/screen_layout_manager.h"

class ScreenLayoutUI final : public Component {
 public:
  struct RectSetting {
    Vec2 position, size;
    Vec2 anchorMin = anchor::CENTER, anchorMax = anchor::CENTER;
    // The insets of a rectangle that stretches across its parent.
    float left = 0, right = 0;
  };
  // For `Small`, `Medium` and `Large`.
  using GridSettings = std::array<GridOptions, 3>;
  using RectSettings = std::array<RectSetting, 3>;

  explicit ScreenLayoutUI(const std::variant<GridSettings, RectSettings>& settings) : settings(settings) {}

  void UpdateUILayout(ScreenWidthLayout newWidth);

 private:
  void Start() override;

  std::variant<GridSettings, RectSettings> settings;
};
