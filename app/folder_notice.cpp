/*
 * Builds a small scene that tells the user about an unusable data folder. It sets up just enough
 * services for sound, texts and the saved language, and then one card with a button. The settings
 * pass through a store that reads and drops every save, which keeps the language without touching
 * the folder.
 */
#include "app/folder_notice.h"

#include "data/records/settings.h"
#include "data/store/local_data_system.h"
#include "engine/ui/screen.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/text/text_manager.h"

namespace {

constexpr float CARD_WIDTH = 820;

// Settings that are only read: nothing may be written to the folder.
class SavedLanguage final : public SettingsStore {
 public:
  explicit SavedLanguage(std::string systemLanguage) : systemLanguage(std::move(systemLanguage)) {}

  SettingsValues Load() override {
    Settings settings;
    std::optional<Language> saved;
    // `saved` stays empty when there is no data system or the read fails, and NoticeLanguage then
    // falls back to the system's language.
    if (LocalDataSystem::instance && LocalDataSystem::instance->ReadInPlace(settings, false))
      saved = settings.GetLanguage();
    return {.currentLanguage = NoticeLanguage(saved, systemLanguage)};
  }
  void Save(const SettingsValues&) override {}

 private:
  std::string systemLanguage;
};

}  // namespace

Language NoticeLanguage(std::optional<Language> saved, std::string_view systemLanguage) {
  // A saved value counts only if the entry found for it carries the same id; otherwise the
  // system's language is tried.
  if (saved && InfoOf(*saved).id == *saved) return *saved;
  return LanguageOfSystem(systemLanguage).value_or(Language::EN);
}

void BuildFolderNoticeScene(Node& root, const FolderNotice& notice) {
  Screen::Current().background = theme::BACKGROUND;
  // Comes before SettingsManager, whose store reads through LocalDataSystem::instance.
  root.Add<LocalDataSystem>(notice.archivePassword);
  root.AddChild("Audio").Add<AudioManager>(notice.audio);
  root.AddChild("Texts").Add<TextManager>();
  root.Add<SettingsManager>(std::make_unique<SavedLanguage>(notice.systemLanguage));

  Node& card = kit::Card(kit::Stage(root, "shell/menu_backdrop"), {.width = CARD_WIDTH});
  card.name = "FolderNotice";
  Node& heading = kit::Row(card, {.gap = theme::GAP});
  kit::Badge(heading, "folder", theme::ACCENT);
  kit::Title(heading, "FolderNotice_Title");
  const std::string folder = notice.folder.string();
  // The closure keeps its own copy of the folder's name, as `notice` is only borrowed for this
  // call.
  kit::Live(card, [folder] { return Localized("FolderNotice_Body", folder); });
  kit::PrimaryButton(card, "Close").OnClick(notice.onClose);
}
