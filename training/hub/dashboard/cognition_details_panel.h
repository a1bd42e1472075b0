// One cognitive category at a time: what it is, where it is trained, the best level passed, and the recent games.
#pragma once

#include "training/hub/dashboard/line_graph.h"
#include "training/session/category.h"

class CognitionDetailsPanel final : public Component {
 public:
  struct CognitionDetailsSets {
    Category cognitiveCategory;
    // Shown while this category is: the cards of its three places, and the highlight of its button.
    std::vector<Node*> SignBoards;
  };

  struct Widgets {
    Label &CategoryText, &HeaderCaption, &BottomCaption;
    LineGraphUIHandler& graph;
    // Stands in for a graph with nothing to draw.
    Node& GrayGraph;
    std::vector<CognitionDetailsSets> categorySets;
  };

  explicit CognitionDetailsPanel(Widgets widgets) : ui(std::move(widgets)) {}

  void SetContents(Category cat);
  void AssignCaption(Category cat);
  void AssignGraph(Category cat);
  void ShowGrayGraph(bool show);

 private:
  void Start() override;
  void OnEnable() override;

  Widgets ui;
  Category curContentIndexShown = Category::Working_Memory;
  bool init = false;
};
