// The life around a sustained-attention machine: people, animals, smoke, and the keepsakes that gather as the work goes
// on. It follows the machine and has no say in the game. Places and lengths are those of the backdrop's drawing
// (1280 x 800, y down).
#pragma once

#include "games/attention/sustained/game_base_c.h"

// A board's units in one of the drawing's.
inline constexpr float BOARD_UNITS = 1.5f;

// A picture of `assets/pictures/sustained/`, with its view box.
struct Drawing {
  std::string name;
  float x, y, width, height;
};

struct Placing {
  // The point of the drawing that it turns and grows about.
  Vec2 about;
  // Where that point goes. A part that is drawn in its place needs none.
  std::optional<Vec2> at;
  float scale = 1;
  Color tint = WHITE;
};

// The parent's origin is the middle of the board.
Image& AddPicture(Node& parent, const Drawing& drawing, const Placing& placing = {});
inline Node& AddPart(Node& parent, const Drawing& drawing, const Placing& placing = {}) {
  return AddPicture(parent, drawing, placing).node();
}

// From -1 to 1, once round in each period.
float Wave(Seconds time, Seconds period);

class Diorama final : public Component {
 public:
  struct Mood {
    Seconds time = 0;
    // Eases to 1 while the machine works, and back to 0.
    float energy = 0;
    // How long the machine has worked in this game.
    Seconds work = 0;
  };

  enum Drive { ALWAYS, WITH_FOCUS };

  // A stream of copies that each travel, swell and fade.
  struct Puffs {
    Drawing drawing;
    // A copy sets out from each.
    std::vector<Vec2> sources;
    Vec2 travel;
    Seconds life;
    float startScale = 0.5f;
    Drive drive = WITH_FOCUS;
    std::vector<Color> tints{WHITE};
  };

  void Follow(const GameBaseC& followed) { machine = &followed; }
  // The motion is called in every frame.
  void Animate(std::function<void(const Mood&)> motion) { motions.push_back(std::move(motion)); }

  void Sway(Node& part, float degrees, Seconds period, Drive drive);
  void Spin(Node& part, float clockwiseDegreesPerSecond, Drive drive);
  // To and fro by that much each way.
  void Drift(Node& part, Vec2 reach, Seconds period, Drive drive);
  void AddPuffs(const Puffs& puffs);
  // `head` has a laughing twin, "..._happy", which is shown while the machine works.
  void AddHead(const Drawing& head, Vec2 neck);
  void AddCat(const std::string& coat, Vec2 seat, float scale);
  // The second hand and the blades of those on the backdrop.
  void AddClockAndFan(Vec2 clock, Vec2 fan);
  // They appear one by one, the last when the machine has worked for nearly the whole game.
  void Collect(const std::vector<Node*>& keepsakes);

 private:
  void LateUpdate() override;
  Seconds Clock(Drive drive) const { return drive == ALWAYS ? mood.time : mood.work; }
  float Strength(Drive drive) const { return drive == ALWAYS ? 1 : mood.energy; }

  const GameBaseC* machine = nullptr;
  Mood mood;
  std::vector<std::function<void(const Mood&)>> motions;
};

// Each fills the diorama's node with its place's moving parts, and gives the machine among them.
GameBaseC& BuildTailorShop(Diorama& diorama);
GameBaseC& BuildBarbecuePit(Diorama& diorama);
GameBaseC& BuildPostOffice(Diorama& diorama);
