// Steps of Who's Who that its player, its tour stop and its tests share.
#pragma once

#include "games/attention/whos_who/whos_who_activity.h"
#include "tests/drive/game_steps.h"

inline BrainTrainingActivity_WhosWho& WhosWhoGame() { return dynamic_cast<BrainTrainingActivity_WhosWho&>(TheGame()); }

// Those that are not used up.
std::vector<WhosWhoDescriptionChoiceProperties*> ChipsOnBar();
// The chip that holds the character's description, or one that does not: the decoy while it is there. Null for none.
WhosWhoDescriptionChoiceProperties* ChipFor(const WhosWhoItemProperties& character, bool right);
void DropOn(Driver& driver, const WhosWhoItemProperties& character, bool right);
void PlayUntilSeen(Driver& driver, Skill skill, std::string_view path);
// Plays as the perfect player until the chips of a description round have come to rest on the bar.
void PlayUntilChips(Driver& driver);
