/*
 * Checks the order in which the engine calls a component's methods, and that events and restarted
 * scenes survive changes made in the middle of things. Probes write each call as "tag.step" into a
 * trace owned by the fixture, and the tests compare that trace after stepping the engine. Taking
 * the trace also empties it, so each comparison covers only what happened since the last.
 */
#include <gmock/gmock.h>

#include "platform/strings.h"
#include "tests/support/test_engine.h"

namespace {

using testing::ElementsAre;

// The newest probe to be created takes over `instance`. The trace is held by reference and has to
// outlive the probe.
struct Probe : Component {
  static inline Handle<Probe> instance;

  Probe(std::string tag, std::vector<std::string>& trace) : tag(std::move(tag)), trace(trace) {}

  void Note(std::string_view step) { trace.push_back(fmt::format("{}.{}", tag, step)); }
  void Ping() { Note("ping"); }
  void OnCreate() override {
    instance = this;
    Note("create");
  }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

  std::string tag;
  std::vector<std::string>& trace;
};

struct Traced {
  std::string Take() { return Join(std::exchange(trace, {}), " "); }
  std::vector<std::string> trace;
};

// Traced comes before TestEngine so that it is destroyed after it: probes still alive in the
// engine can note their last steps in a trace that exists.
struct Lifecycle : testing::Test, Traced, TestEngine {};

TEST_F(Lifecycle, ASceneWakesEverythingInTheOrderBuiltBeforeItStartsAnything) {
  Scene& scene = engine.LoadScene("Scene", [&](Node& top) {
    // The child's probe is added before the parent's, so "a" leads "b" in the trace: the order of
    // building counts, not the place in the tree.
    top.AddChild("Child").Add<Probe>("a", trace);
    top.Add<Probe>("b", trace);
    Node& hidden = top.AddChild("Hidden");
    hidden.Add<Probe>("c", trace);
    // Hidden before the scene wakes, so "c" never appears in the trace, not even as created or
    // destroyed.
    hidden.SetActive(false);
  });
  Step();
  EXPECT_EQ(Take(), "a.create a.enable b.create b.enable a.start b.start a.update b.update");

  engine.SetFocus(false);
  EXPECT_EQ(Take(), "a.pause b.pause");

  engine.UnloadScene(scene);
  // The unloading takes effect during this step, after one last update. Disabling follows the
  // order of building, destroying the reverse.
  Step();
  EXPECT_EQ(Take(), "a.update b.update a.disable b.disable b.destroy a.destroy");
}

TEST_F(Lifecycle, TheOldCopyOfARestartedSceneLeavesTheNewInstanceAlone) {
  const auto build = [&](Node& top) { top.Add<Probe>("p", trace); };
  const Handle<Scene> old = engine.LoadScene("Game", build);
  Scene& fresh = engine.LoadScene("Game", build);
  // Two scenes share the name at this point, and the older one is found. It lives on until the
  // next step, as the checks around that step show.
  engine.UnloadScene(*engine.FindScene("Game"));
  EXPECT_TRUE(old);
  Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(Probe::instance.Get(), fresh.root().Get<Probe>());
}

TEST_F(Lifecycle, AnEventSurvivesChangesDuringItsRaise) {
  auto event = std::make_unique<Event<int>>();
  auto doomed = std::make_unique<Probe>("doomed", trace);
  Probe removed("removed", trace), kept("kept", trace), late("late", trace);
  event->Add(listener, [&](int value) {
    // Destroys the event, and with it this very function, while the event is being raised.
    if (value == 2) return event.reset();
    doomed.reset();
    event->Remove(removed, &Probe::Ping);
    event->AddUnique(late, &Probe::Ping);
  });
  // These come after the listener, so they are still waiting when it makes its changes. On the
  // first raise only "kept" is called: "doomed" is gone, "removed" is taken out, and "late" joined
  // too late for this round.
  for (Probe* probe : {doomed.get(), &removed, &kept}) event->Add(*probe, &Probe::Ping);

  event->Raise(1);
  EXPECT_EQ(Take(), "kept.ping");
  event->Remove(kept);
  // "late" is registered by now, yet the trace stays empty because the event is destroyed before
  // its turn comes.
  event->Raise(2);
  EXPECT_THAT(trace, ElementsAre());
}

}  // namespace
