// The words of a dialogue line that are filled in as it is shown.
//
//   <user>             the user's name                <npc_1>          the name of character 1
//   <user-birth-year>  their year of birth            <user-answer0>   the blank of a question
//
// A text with the year in it is then worked out as arithmetic, if it is any: "2030-<user-birth-year>" is an age.
#pragma once

#include <string>

class DialogueInfo;

struct DynamicWords {
  static constexpr const char* BLANK = "_____________";

  // Rich text. The name is only ever shown: it is never evaluated, searched for tokens or read as tags.
  std::string Fill(std::string text) const;

  const DialogueInfo& dialogue;
  std::string userName;
  // MMYYYY.
  std::string birthday;
  // Rich text: the chosen answer, once there is one.
  std::string blank = BLANK;
};
