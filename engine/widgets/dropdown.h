// A button that shows one of several options and opens a list of them all.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

class Dropdown : public Button {
 public:
  struct Parts {
    Label& caption;
    // A child of the dropdown's node that holds the scroll view. It opens below, or above when there is no room.
    Node& list;
    ScrollView& view;
    // Adds one entry to the view's content.
    std::function<Button&(Node& content, const std::string& text, bool chosen)> addItem;
  };

  explicit Dropdown(Parts parts);

  // An index into `options`, or -1 while none is chosen.
  int Value() const { return value; }
  bool IsChosen() const { return value >= 0 && std::cmp_less(value, options.size()); }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Shows no option until the user picks one.
  void SetUnchosen() { value = -1; }

  bool IsOpen() const { return parts.list.IsActiveSelf(); }
  void Open();
  void Close() { parts.list.SetActive(false); }
  void Click() override;

  void Arrange(const Box& box) override;

  std::vector<std::string> options;
  Event<int> e_OnValueChanged;

 private:
  void Update() override;
  void OnDisable() override { Close(); }

  Parts parts;
  int value = 0;
};
