// What the app shows in place of itself when its data folder cannot be written: which folder it is and what to do,
// with a button that closes the window. It writes nothing.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "foundation/text/language.h"
#include "platform/media/audio.h"

inline constexpr const char* FOLDER_NOTICE_SCENE = "FolderNotice";

struct FolderNotice {
  Path folder;
  std::string archivePassword;
  // As the platform names it: "German", "ChineseSimplified".
  std::string systemLanguage;
  AudioOutput* audio = nullptr;
  std::function<void()> onClose;
};

// The user's own where the settings can be read, else the system's, else English.
Language NoticeLanguage(std::optional<Language> saved, std::string_view systemLanguage);

void BuildFolderNoticeScene(Node& root, const FolderNotice& notice);
