// The attention that counts as focused, which depends on the headband that measures it.
#pragma once

// For the band that is connected now. Only a level chosen by hand raises it: ordinary play passes 0 at every level, and
// stored brain scores rely on that.
float CalculateIncreasedAttentionThreshold(int selectedLevel);
