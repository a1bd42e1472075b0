/*
 * Fills the page of one cognitive category from the session history and the translated texts.
 * SetContents is the way in: it remembers the category, then sets the captions, the graph and the
 * sign boards, so that all of them agree. Start and OnEnable go through it again with the
 * remembered category.
 */
#include "training/hub/dashboard/cognition_details_panel.h"

#include "foundation/text/text_manager.h"
#include "platform/strings.h"
#include "training/session/session_manager.h"

namespace {

constexpr const char* NOTHING_YET = "--";

// Thai has no blanks between its words, and these two descriptions would break in the middle of one.
std::string BreakThaiLines(std::string description, Category cat) {
  // The phrase must match the translation exactly, or no break is put in. Whoever rewords the Thai
  // text has to change it here too.
  if (cat == Category::Working_Memory) return ReplaceAll(description, "ข้อมูลระยะสั้นได้", "ข้อมูล\nระยะสั้นได้");
  if (cat == Category::ShortTerm_Memory) return ReplaceAll(description, "ลืมหรือโอนไปยังหน่วย", "ลืมหรือโอน\nไปยังหน่วย");
  return description;
}

// Describes the level below the one that the category plays now.
std::string BestSoFar(Category cat) {
  SessionManager& sm = *SessionManager::instance;
  const int level = sm.GetHighestLevel(cat) - 1;
  const bool timed = cat == Category::Sustained_Attention;
  // A highest level of 1 gives level 0, so nothing is passed yet. Sustained attention is judged by
  // its best result instead of by the level.
  if ((timed ? sm.GetCHighestSustainedAttention() : level) <= 0) return NOTHING_YET;

  std::vector<std::string> values = sm.GetTask(LocationOf(0, cat)).GetSignificantValues(level);
  if (cat == Category::Quantitative_Reasoning) values.front().insert(0, "$");
  // The category's number picks the letter of the text's key: 0 gives "Results_AGameDashboard", 1
  // gives "Results_BGameDashboard".
  const char gameLetter = static_cast<char>('A' + static_cast<int>(cat));
  std::string text = Localized(fmt::format("Results_{}GameDashboard", gameLetter));
  // Placeholders count from 1, so "#1" takes values[0]. The timed text marks its place with "@"
  // instead.
  for (size_t i = 0; i < values.size(); ++i)
    text = ReplaceAll(text, timed ? "@" : fmt::format("#{}", i + 1), values[i]);
  return text;
}

}  // namespace

void CognitionDetailsPanel::Start() {
  SetContents(curContentIndexShown);
  init = true;
}

void CognitionDetailsPanel::OnEnable() {
  // Does nothing until Start has filled the panel once. After that, each enabling reads the
  // history again, which may hold new games by then.
  if (init) SetContents(curContentIndexShown);
}

void CognitionDetailsPanel::SetContents(Category cat) {
  curContentIndexShown = cat;
  AssignCaption(cat);
  AssignGraph(cat);
  ui.CategoryText.text = Localized(CategoryName(cat));
  for (const CognitionDetailsSets& set : ui.categorySets)
    for (Node* board : set.SignBoards) board->SetActive(set.cognitiveCategory == cat);
}

void CognitionDetailsPanel::AssignCaption(Category cat) {
  const std::string description = Localized(CategoryName(cat) + "_Desc");
  ui.HeaderCaption.text =
      TextManager::CurrentLanguage() == Language::TH ? BreakThaiLines(description, cat) : description;
  ui.BottomCaption.text = BestSoFar(cat);
}

void CognitionDetailsPanel::AssignGraph(Category cat) {
  const auto games = GamesOfCategory(SessionManager::instance->GetRecentBrainTrainingSessions(), cat);
  ShowGrayGraph(games.empty());
  // Must come before games.back(), which needs at least one game.
  if (games.empty()) return;

  ui.graph.SetDateOfLatestPoint(DayOf(*games.back()));
  if (cat == Category::Sustained_Attention) {
    std::vector<float> seconds;
    for (const GameRecordPtr& game : games) seconds.push_back(game->GetGameScore());
    ui.graph.ShowGraph(seconds, "TimeSec");
  } else {
    std::vector<int> levels;
    for (const GameRecordPtr& game : games) levels.push_back(game->GetLevel());
    ui.graph.ShowGraph(levels, "Game_Level");
  }
}

// Hides the line graph but never brings it back: with show false, that is left to the ShowGraph
// call that follows in AssignGraph.
void CognitionDetailsPanel::ShowGrayGraph(bool show) {
  ui.GrayGraph.SetActive(show);
  if (show) ui.graph.HideGraph();
}
