// All the canvases of all loaded scenes, as one surface: laid out every frame, drawn back to front, and searched front
// to back for what is under the finger.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/picture_library.h"
#include "platform/display/font.h"

class Screen {
 public:
  // An active node as it would be drawn now.
  struct Placed {
    Node* node;
    Box box;
    Inherited state;
    float canvasScale;

    // In pixels, less what a mask hides.
    Box VisibleBox() const { return state.transform.Bounds(box).Intersection(state.clip); }
  };

  static Screen& Current();
  // In pixels.
  static Vec2 Size() { return Current().size; }

  void Register(Canvas& canvas) { canvases.emplace_back(canvas); }
  void LayOut();
  void Draw(Painter& painter) const;
  // Back to front.
  std::vector<Placed> Flatten() const;
  // The front-most node at that pixel that catches the pointer, or null.
  Node* HitTest(Vec2 point) const;

  Vec2 size = Canvas::MENU_SIZE;
  Color background = BLACK;
  // Of every label that has none of its own.
  Font defaultFont;
  PictureLibrary pictures;

 private:
  std::vector<Handle<Canvas>> canvases;
};
