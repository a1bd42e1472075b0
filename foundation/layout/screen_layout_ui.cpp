/*
 * Applies one of three presets, picked by the window's width class, at start and again whenever
 * the manager reports a new width. The alternative held in `settings` decides which `Apply`
 * overload runs.
 */
#include "foundation/layout/screen_layout_ui.h"

#include "foundation/util/system_helper.h"
#include "foundation/util/ui_rect_extensions.h"

namespace {

void Apply(const GridOptions& setting, Node& node) { node.GetOrAdd<Grid>().options = setting; }

void Apply(const ScreenLayoutUI::RectSetting& setting, Node& node) {
  Rect& rect = node.rect;
  rect.position = setting.position;
  rect.size = setting.size;
  rect.anchorMin = setting.anchorMin;
  rect.anchorMax = setting.anchorMax;
  // Anchors that meet mean a fixed width, so `size.x` stands; with anchors at 0 and 1 the insets
  // set the width instead.
  if (SystemHelper::RoundTo(rect.anchorMin.x, 2) == SystemHelper::RoundTo(rect.anchorMax.x, 2)) return;
  UIRectExtensions::SetLeft(rect, setting.left);
  UIRectExtensions::SetRight(rect, setting.right);
}

}  // namespace

void ScreenLayoutUI::Start() {
  ScreenLayoutManager::instance->e_OnChangeScreenWidth.Add(*this, &ScreenLayoutUI::UpdateUILayout);
  UpdateUILayout(ScreenLayoutManager::instance->GetScreenWidth());
}

void ScreenLayoutUI::UpdateUILayout(ScreenWidthLayout newWidth) {
  // `at` throws for a class past the third.
  std::visit([&](const auto& byClass) { Apply(byClass.at(static_cast<size_t>(newWidth)), node()); }, settings);
}
