// The app's scenes. A game's scene is numbered 100 plus its location's number.
#pragma once

#include <string_view>

// clang-format off
#define TAMSEL_SCENES(X) \
  X(None, 0) X(Login, 1) X(Main, 2) X(SessionSummary, 3) X(TamselCenter, 4) X(DemoCenter, 5) \
  X(Prototype, 51) X(PrototypeSmallCity, 52) X(PrototypeSmallCityExplorer, 53) X(TamselLand, 54) \
  X(A1SR_Breakfast, 100)  X(B1SL_WetMarket, 101)       X(C1BE_TailorShop, 102) \
  X(D1SS_PushcartClothes, 103) X(E1FG_FlowerGarden, 104) X(F1WW_Refrigerator, 105) \
  X(A2SR_FruitStall, 106) X(B2SL_PushcartClothes, 107) X(C2BE_BBQPit, 108) \
  X(D2SS_ProvisionShop, 109)   X(E2FG_Bakery, 110)       X(F2WW_Breakfast, 111) \
  X(A3SR_Bakery, 112)     X(B3SL_IcecreamCart, 113)    X(C3BE_PostOffice, 114) \
  X(D3SS_FruitStall, 115)      X(E3FG_IcecreamCart, 116) X(F3WW_Kopitiam, 117) \
  X(Others, 9999) X(CurrentScene, 10000)
// clang-format on

// `CurrentScene`, as the scene to unload, stands for the one that is active when the switch runs.
enum class SCENE {
#define TAMSEL_SCENE_VALUE(name, value) name = (value),
  TAMSEL_SCENES(TAMSEL_SCENE_VALUE)
#undef TAMSEL_SCENE_VALUE
};

constexpr int FIRST_GAME_SCENE = static_cast<int>(SCENE::A1SR_Breakfast);

constexpr std::string_view NameOf(SCENE scene) {
  switch (scene) {
#define TAMSEL_SCENE_NAME(name, value) \
  case SCENE::name: return #name;
    TAMSEL_SCENES(TAMSEL_SCENE_NAME)
#undef TAMSEL_SCENE_NAME
  }
  return {};
}
