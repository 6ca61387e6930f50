/*
 * Checks how components are looked up by type, how a cached lookup stays correct as components
 * come and go, and how an engine owns its services. A lookup accepts a class, its bases and even a
 * base that is no component, and passes over whatever is marked for destruction. Destruction has
 * two stages, marking at once and removal during a frame, so the cache is asked after both.
 */
#include "Recorder.h"
#include "engine/CachedComponent.h"

namespace {
class Base : public Component {};
class Derived : public Base {};
class Elsewhere : public Component {};
struct NotAComponent {
    virtual ~NotAComponent() = default;
};
// With two bases, the NotAComponent part can lie at another address than the component, so a
// lookup has to convert the pointer and not just reinterpret it.
class Mixed : public Component, public NotAComponent {};
}  // namespace

TEST_F(EngineTest, ComponentsAreFoundByTheirClassOrABaseAndNotWhileBeingDestroyed) {
    GameObject* o = scene.CreateObject("O");
    auto* derived = o->AddComponent<Derived>();
    auto* base = o->AddComponent<Base>();
    auto* mixed = o->AddComponent<Mixed>();
    for (int round = 0; round < 2; ++round) {  // the second round reads the remembered answers
        // Both components are a Base; the one added first wins.
        EXPECT_EQ(o->GetComponent<Base>(), derived);
        EXPECT_EQ(o->GetComponent<Derived>(), derived);
        EXPECT_EQ(o->GetComponent<Elsewhere>(), nullptr);
        EXPECT_EQ(o->GetComponent<NotAComponent>(), static_cast<NotAComponent*>(mixed));
        EXPECT_EQ(o->GetComponents<Base>(), (std::vector<Base*>{derived, base}));
    }
    engine.Destroy(derived);
    EXPECT_EQ(o->GetComponent<Base>(), base) << "a component marked for destruction is passed over";
    EXPECT_EQ(o->GetComponent<Derived>(), nullptr);
}

TEST_F(EngineTest, ACachedComponentFollowsComponentsAddedAndDestroyed) {
    GameObject* o = scene.CreateObject("O");
    GameObject* other = scene.CreateObject("Other");
    CachedComponent<Base> cached;
    // The empty answer must not stick: the component added next has to be found by the same cache.
    EXPECT_EQ(cached.Get(*o), nullptr);
    auto* first = o->AddComponent<Derived>();
    EXPECT_EQ(cached.Get(*o), first);
    auto* second = o->AddComponent<Base>();
    EXPECT_EQ(cached.Get(*o), first);
    engine.Destroy(first);
    EXPECT_EQ(cached.Get(*o), second) << "marked for destruction";
    // This frame carries out the removal, after which the cache must still not touch the old
    // pointer.
    engine.RunFrames(1);
    EXPECT_EQ(cached.Get(*o), second);
    engine.Destroy(second);
    engine.RunFrames(1);
    EXPECT_EQ(cached.Get(*o), nullptr);
    auto* elsewhere = other->AddComponent<Base>();
    // The cache last answered for another object, so it has to notice that the question changed.
    EXPECT_EQ(cached.Get(*other), elsewhere) << "asked about another object";
}

TEST(EngineServiceTest, ServicesAreMadeOnceAndGoNewestFirstWithTheEngine) {
    // Static because a local struct's destructor cannot reach the test's ordinary local variables.
    static std::vector<std::string> gone;
    struct First {
        explicit First(Engine&) {}
        ~First() { gone.push_back("First"); }
    };
    struct Second {
        // Asking for First inside the constructor finishes First before Second, although the test
        // asks for Second. Second is therefore the newer one and goes first, and its reference
        // stays valid to the end.
        explicit Second(Engine& engine) : first(engine.Service<First>()) {}
        ~Second() { gone.push_back("Second"); }
        First& first;
    };
    gone.clear();
    {
        Engine engine;
        // FindService just looks and makes nothing, unlike Service.
        EXPECT_EQ(engine.FindService<Second>(), nullptr);
        Second& second = engine.Service<Second>();
        EXPECT_EQ(&engine.Service<Second>(), &second);
        EXPECT_EQ(engine.FindService<First>(), &second.first);
        Engine another;
        EXPECT_EQ(another.FindService<First>(), nullptr) << "each engine has its own";
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"Second", "First"}));
}
