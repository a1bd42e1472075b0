// Where a line must not break, beyond what Unicode's own rules forbid: inside a Korean word or a short Thai phrase,
// inside a Chinese word or a Japanese phrase, and between a number and the word it goes with.
#pragma once

#include <string_view>
#include <vector>

// Runs of `text`, in bytes, each of which stays on one line when it can.
std::vector<std::string_view> UnbreakableRuns(std::string_view text);
