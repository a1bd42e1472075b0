// The months' full names in English, January first. They are also their text keys.
#pragma once

#include <array>

inline constexpr std::array MONTH_KEYS{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
