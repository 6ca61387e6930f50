/*
 * Loads the scene files in tests/fixtures/engine into a real engine and checks what comes out: the
 * order of lifecycle hooks, the values of component fields, template copies, scene changes and
 * error texts. Recorders in the scenes write their hooks to the shared journal, while Probe shows
 * which fields were set and whether that was before Awake. LoadSceneNow takes effect within the
 * call; LoadScene and LoadSceneAsync need frames to run before the active scene changes.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/SceneManager.h"

namespace {
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // The journal is shared by the whole process, so entries from an earlier test would
        // otherwise show up here.
        journal.Clear();
        // EXPECT rather than ASSERT, since ASSERT returns from the function and can't be used in a
        // constructor. The path is relative, so the tests have to run from the folder that
        // contains tests/.
        EXPECT_TRUE(engine.scenes.SetContentDir("tests/fixtures/engine"));
    }
    Engine engine;
    Journal& journal = SharedJournal();
    using Lines = std::vector<std::string>;
};
}  // namespace

TEST_F(SceneTest, LoadingWakesEveryActiveObjectInHierarchyOrderBeforeAnyStart) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("First"));
    // Depth first: a1 comes after its parent a and before the next root b. Each object gets Awake
    // and OnEnable together before the next one wakes.
    EXPECT_EQ(journal.entries, (Lines{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.Clear();
    engine.Frame();
    // Only the first three entries are compared, because the same frame also logs the updates that
    // follow.
    EXPECT_EQ(Lines(journal.entries.begin(), journal.entries.begin() + 3), (Lines{"a.Start", "a1.Start", "b.Start"}));
}

TEST_F(SceneTest, FieldsOfEveryKindAreSetBeforeAwake) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("First"));
    GameObject* o = engine.FindByPath("/Probe");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag, "Player");
    EXPECT_EQ(o->layer, 3);
    EXPECT_EQ(o->transform.position(), glm::vec3(1, 2, 3));
    auto* p = o->GetComponent<Probe>();
    // Probe copies count in Awake. It would be -1 if Awake hadn't run and 0 if it had run before
    // the fields were set.
    EXPECT_EQ(p->countAtAwake, 4);
    EXPECT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->title, "Hello");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->offset, glm::vec3(1, 0, -1));
    EXPECT_EQ(p->target.Get(), engine.FindByPath("/B"));
    EXPECT_EQ(p->recorder->label, "a1");
    EXPECT_EQ(p->explicitRecorder->label, "a");
    ASSERT_EQ(p->list.size(), 2u);
    EXPECT_EQ(p->list[1].Get(), engine.FindByPath("/B"));

    // One Invoke takes count from 4 to 7 and title from "Hello" to "reset", which fits both of
    // Probe's methods being bound, Add with an argument of 3.
    p->onPress.Invoke();
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->title, "reset");
}

TEST_F(SceneTest, TemplatesInstantiateWithFieldsSetAndRelativeReferences) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("First"));
    auto* p = engine.FindByPath("/Probe")->GetComponent<Probe>();
    GameObject* crate = p->spawn.Instantiate(engine);
    ASSERT_NE(crate, nullptr);
    auto* copy = crate->GetComponent<Probe>();
    EXPECT_EQ(copy->countAtAwake, 9);
    // The reference points into the new copy, at its own Lid child, so each instance is wired to
    // itself.
    EXPECT_EQ(copy->target.Get(), crate->FindChild("Lid"));
    EXPECT_EQ(engine.FindByPath("/Crate"), crate);
}

TEST_F(SceneTest, ASceneChangeHappensAtTheEndOfTheFrameAndSurvivorsKeepTheirState) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("First"));
    GameObject* keeper = engine.scenes.activeScene()->CreateObject("Keeper");
    auto* kept = keeper->AddComponent<Probe>();
    kept->count = 42;
    engine.DontDestroyOnLoad(keeper);
    // Lets the first scene's start-up hooks run before the journal is cleared, so that what is
    // logged next belongs to the scene change.
    engine.Frame();
    journal.Clear();

    ASSERT_TRUE(engine.scenes.LoadScene("Second"));
    // LoadScene has only queued the change; until a frame ends, the old scene stays active.
    EXPECT_EQ(engine.scenes.activeScene()->name, "First");
    engine.Frame();
    EXPECT_EQ(engine.scenes.activeScene()->name, "Second");
    EXPECT_EQ(engine.scenes.activeScene()->buildIndex, 1);
    EXPECT_EQ(engine.FindByPath("/A"), nullptr);
    EXPECT_EQ(engine.FindByPath("/Keeper"), keeper);
    EXPECT_EQ(kept->count, 42);
    // The old scene was torn down (a.OnDestroy...), then the new one woke.
    EXPECT_NE(std::find(journal.entries.begin(), journal.entries.end(), "a.OnDestroy"), journal.entries.end());
    // The new scene wakes at the very end of the frame, so c has no Start or Update entry yet.
    EXPECT_EQ(journal.entries.back(), "c.OnEnable");

    // Indexes and names refer to the same list: Second had buildIndex 1 above, and 0 is First.
    ASSERT_TRUE(engine.scenes.LoadScene(0));
    engine.Frame();
    EXPECT_EQ(engine.scenes.activeScene()->name, "First");
}

TEST_F(SceneTest, AsyncLoadProgressGoesFromZeroToOne) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("First"));
    auto load = engine.scenes.LoadSceneAsync("Second");
    std::vector<float> progress{load->progress()};
    while (!load->isDone()) {
        engine.Frame();
        progress.push_back(load->progress());
        // Keeps a load that never finishes from looping forever. The list starts with one value
        // and grows by one a frame, so the load has to be done within eight frames.
        ASSERT_LT(progress.size(), 10u);
    }
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(engine.scenes.activeScene()->name, "Second");
}

TEST_F(SceneTest, BadScenesAreRefusedWholeWithFileObjectAndField) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("First"));
    struct Case {
        const char* file;
        const char* expected;
    };
    // Each expected text is searched for inside the error, so it may be just a part of it. The
    // misspelt "cuont" is the point of its case and has to match the fixture.
    const Case cases[] = {
        {"bad_type.json", "bad_type.json: /Root/Leaf: NoSuchThing: unknown component type"},
        {"bad_field.json", "bad_field.json: /Root/Leaf: TestProbe.cuont: unknown field"},
        {"bad_value.json", "bad_value.json: /Root/Leaf: TestProbe.count: expected integer, got string \"four\""},
        {"bad_reference.json",
         "bad_reference.json: /Root/Leaf: TestProbe.target: dangling reference: no object at "
         "/Root/Missing"},
        {"bad_template.json", "(template crate): /Crate: TestProbe.target: dangling reference"},
        {"missing.json", "missing.json: cannot be read"},
        {"NoSuchScene", "unknown scene NoSuchScene"},
    };
    // The cases share one engine with First loaded, so each refusal must leave that scene active
    // for the next case too.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine.scenes.LoadSceneNow(c.file, &error)) << c.file;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.file << " gave: " << error;
        EXPECT_EQ(engine.scenes.activeScene()->name, "First") << "nothing half-loaded for " << c.file;
    }
    // A bad index is refused by the call itself, without waiting for the end of a frame.
    EXPECT_FALSE(engine.scenes.LoadScene(7));
}
