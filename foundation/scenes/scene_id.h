// The app's scenes. A game's scene is numbered 100 plus its location's number.
#pragma once

#include <string_view>

// clang-format off
#define TAMSEL_SCENES(X) \
  X(None, 0) X(Login, 1) X(Main, 2) X(SessionSummary, 3) X(TamselCenter, 4) X(DemoCenter, 5) \
  X(Prototype, 51) X(PrototypeSmallCity, 52) X(PrototypeSmallCityExplorer, 53) X(TamselLand, 54)
// In the order of the locations, whose numbers they take from FIRST_GAME_SCENE on: each is named after its location.
#define TAMSEL_GAME_SCENES(X) \
  X(A1SR_Breakfast)       X(B1SL_WetMarket)       X(C1BE_TailorShop) \
  X(D1SS_PushcartClothes) X(E1FG_FlowerGarden)    X(F1WW_Refrigerator) \
  X(A2SR_FruitStall)      X(B2SL_PushcartClothes) X(C2BE_BBQPit) \
  X(D2SS_ProvisionShop)   X(E2FG_Bakery)          X(F2WW_Breakfast) \
  X(A3SR_Bakery)          X(B3SL_IcecreamCart)    X(C3BE_PostOffice) \
  X(D3SS_FruitStall)      X(E3FG_IcecreamCart)    X(F3WW_Kopitiam)
#define TAMSEL_LAST_SCENES(X) X(Others, 9999) X(CurrentScene, 10000)
// clang-format on

constexpr int FIRST_GAME_SCENE = 100;

namespace scene_order {
// A game scene's place in its list.
enum class Game {
#define TAMSEL_GAME_INDEX(name) name,
  TAMSEL_GAME_SCENES(TAMSEL_GAME_INDEX)
#undef TAMSEL_GAME_INDEX
};
}  // namespace scene_order

// `CurrentScene`, as the scene to unload, stands for the one that is active when the switch runs.
enum class SCENE {
#define TAMSEL_SCENE_VALUE(name, value) name = (value),
#define TAMSEL_GAME_SCENE_VALUE(name) name = FIRST_GAME_SCENE + static_cast<int>(scene_order::Game::name),
  TAMSEL_SCENES(TAMSEL_SCENE_VALUE) TAMSEL_GAME_SCENES(TAMSEL_GAME_SCENE_VALUE) TAMSEL_LAST_SCENES(TAMSEL_SCENE_VALUE)
#undef TAMSEL_GAME_SCENE_VALUE
#undef TAMSEL_SCENE_VALUE
};

constexpr std::string_view NameOf(SCENE scene) {
  switch (scene) {
#define TAMSEL_SCENE_NAME(name, ...) \
  case SCENE::name: return #name;
    TAMSEL_SCENES(TAMSEL_SCENE_NAME)
    TAMSEL_GAME_SCENES(TAMSEL_SCENE_NAME)
    TAMSEL_LAST_SCENES(TAMSEL_SCENE_NAME)
#undef TAMSEL_SCENE_NAME
  }
  return {};
}
