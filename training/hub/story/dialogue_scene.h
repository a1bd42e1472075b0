// Lays out the story panel: the speaker over a speech card, the answers, and the pause menu.
#pragma once

#include "engine/core/node.h"

class DialogueUI;
class TamselCenterMenu;

// The panel starts hidden.
DialogueUI& BuildDialoguePanel(Node& stage, TamselCenterMenu& menu);
