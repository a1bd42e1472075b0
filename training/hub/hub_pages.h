// The pages of the hub menu, one shown at a time, and the home page's own behaviour.
#pragma once

#include <vector>

#include "engine/widgets/groups.h"

class HubPages final : public Component {
 public:
  // The first page added is the home page. `chosenMark` is shown along with the page.
  void AddPage(Node& page, Node* chosenMark = nullptr);
  void Show(const Node& page);
  void ShowHome() { Show(pages.front().page); }

 private:
  struct Page {
    Node& page;
    Node* chosenMark;
  };

  void OnCreate() override;
  // A page fills itself in as it is enabled.
  void RefreshShownPage();

  std::vector<Page> pages;
};

class HomeUI final : public Component {
 public:
  // The buttons that lead to the user's progress. They wait for the page's entrance, so that a second tap meant for
  // the last screen does not land on one.
  explicit HomeUI(OpacityGroup* progressButtons = nullptr) : progressButtons(progressButtons) {}

 private:
  void Start() override;
  void OnEnable() override;

  OpacityGroup* progressButtons;
};
