/*
 * Follows components through creation, frames, pooling, reparenting, scene changes and
 * destruction, mostly by comparing the order in which hooks run. Witness writes each hook with its
 * node's first letter to a shared list, and may then run an action planted for that very hook,
 * which is how tests interfere in the middle of a walk over the tree. Follower does the same for
 * after-frame hooks. Heard empties the list as it reads it, so each expectation covers just what
 * happened since the last reading.
 */
#include "tests/support/EngineTest.h"
#include "toolkit/pool/Pool.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Entries look like "create R": the hook, a space and the first letter of the node's name. Nodes
// in one test therefore need different initials.
std::vector<std::string> heard;
/// The first letters of the nodes whose frame hooks ran, in order.
std::string framed;
/// What to do at a hook, such as "enable A". Each runs once.
std::map<std::string, std::function<void(Node&)>> actions;

class Witness : public Component {
public:
    static void Describe(Type<Witness>& type) {
        type.Field("friend", &Witness::Friend);
        type.Field("numbers", &Witness::Numbers);
    }

    Ref<Witness> Friend;
    std::vector<int> Numbers;
    int Frames = 0;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        ++Frames;
        framed += GetNode().Name().front();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        heard.push_back(hook + " " + GetNode().Name().substr(0, 1));
        // The action is taken out of the map before it runs, so a hook that it sets off again
        // can't repeat it, and it may plant new ones.
        if (auto action = actions.extract(heard.back())) action.mapped()(GetNode());
    }
};

/// The first letters of the nodes whose after-frame hooks ran, in order.
std::string afterFramed;

class Follower : public Component {
public:
    static void Describe(Type<Follower>&) {}
    using Component::SetWantsAfterFrame;

    /// Runs in its next after-frame hook.
    std::function<void()> Then;

private:
    void OnAfterFrame() override {
        afterFramed += GetNode().Name().front();
        // Emptied before the call, so the callback runs once and may set a new one.
        if (Then) std::exchange(Then, {})();
    }
};

class FirstWitness : public Witness {
public:
    static void Describe(Type<FirstWitness>& type) {
        // Without the base's description this type would not have the fields "friend" and
        // "numbers".
        type.Base<Witness>();
        // Puts its hooks before those of a plain Witness, whatever the order of the nodes.
        type.Order(-1);
    }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Types::Add<Witness>();
        Types::Add<FirstWitness>();
        Types::Add<Follower>();
        // Root extends this family: its numbers replace the list instead of adding to it, and null
        // removes the child Gone. The name "@B" stands for the Witness on node B.
        Content::Define("family", R"({
            "PoolItem": {}, "Witness": {"friend": "@B", "numbers": [1, 2]},
            "children": {"A": {"Witness": {}, "position": [1, 0, 0]}, "B": {"Witness": {}}, "Gone": {"Witness": {}}}})");
        Content::Define("Root", R"({"base": "family", "Witness": {"numbers": [3]}, "children": {"Gone": null}})");
    }

    static Node& Copy() { return Content::Load<Node>("Root").Instantiate(); }
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

TEST_F(LifecycleTest, AnExtendedTemplateIsCopiedPooledAndDestroyedWithHooksInOrder) {
    auto& original = Content::Load<toolkit::PoolItem>("Root");
    // Loading a template runs no hooks; only its copies are alive.
    EXPECT_TRUE(Heard().empty());

    toolkit::PoolItem& item = original.Spawn();
    const Ref<Witness> root = item.GetComponent<Witness>();
    // The whole tree is created before anything in it is enabled, so an enable hook can count on
    // its relatives having had their create hook.
    EXPECT_THAT(Heard(), ElementsAre("create R", "create A", "create B", "enable R", "enable A", "enable B"));
    EXPECT_EQ(item.GetNode().Name(), "Root(Clone)");
    // The reference leads to B in the same copy, not to B in the template.
    EXPECT_EQ(&root->Friend->GetNode(), item.GetNode().Find("B"));
    EXPECT_THAT(root->Numbers, ElementsAre(3));

    RunFrames(2);
    item.Unspawn();
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("start R", "start A", "start B", "disable R", "disable A", "disable B"));
    // Two frames before Unspawn count and the one after it doesn't.
    EXPECT_EQ(root->Frames, 2);

    // The pool hands back the same item. It is enabled anew but neither created nor started a
    // second time.
    EXPECT_EQ(&original.Spawn(), &item);
    item.GetNode().Destroy();
    // Destroy only marks the node; the hooks for it come during the next frame.
    EXPECT_THAT(Heard(), ElementsAre("enable R", "enable A", "enable B"));
    // The root's own destroy hook has run by now, but references to it hold until the whole tree
    // has had its turn.
    actions["destroy B"] = [&](Node&) { EXPECT_TRUE(root); };
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("disable R", "disable A", "disable B", "destroy R", "destroy A", "destroy B"));
    EXPECT_FALSE(root);
    // A reference to a destroyed object tests false, yet differs from one that was never set, and
    // using it throws.
    EXPECT_FALSE(root.IsEmpty());
    EXPECT_THROW((void)root->Frames, std::logic_error);
}

TEST_F(LifecycleTest, HooksMayDestroyDeactivateAndReparentAnything) {
    struct Case {
        const char* hook;
        void (*action)(Node&);
        const char* expected;
    };
    // A component gets a destroy hook only if it had its create hook, and a disable hook only if
    // it was enabled. Destroying R during "create A" thus gives "destroy R" and "destroy A" but
    // nothing for B. A node that leaves its parent during creation is still enabled in its old
    // turn.
    for (const Case& c : {
             Case{"create R", [](Node& n) { n.Find("A")->DestroyNow(); }, "create R,create B,enable R,enable B,"},
             Case{"create A", [](Node& n) { n.Parent()->DestroyNow(); }, "create R,create A,destroy R,destroy A,"},
             Case{"enable R", [](Node& n) { n.SetActive(false); }, "create R,create A,create B,enable R,disable R,"},
             Case{"create A", [](Node& n) { n.SetParent(nullptr); },
                  "create R,create A,create B,enable R,enable A,enable B,"},
             Case{"enable A", [](Node& n) { n.GetComponent<Witness>()->DestroyNow(); },
                  "create R,create A,create B,enable R,enable A,disable A,destroy A,enable B,"},
         }) {
        // Drops what earlier copies left in the list.
        Heard();
        actions[c.hook] = c.action;
        Copy();
        std::string all;
        for (const std::string& line : Heard()) all += line + ",";
        EXPECT_EQ(all, c.expected) << c.hook;
    }
    RunFrames(2);
}

TEST_F(LifecycleTest, AChildThatLeavesInADisableHookSurvivesItsTree) {
    Node& root = Copy();
    const Ref<Node> child = root.Find("A");
    // A leaves while its tree is already being taken down, so the walk must not go on to destroy
    // it. B is then destroyed by hand from the root's hook and must not be destroyed again.
    actions["disable R"] = [&](Node&) { child->SetParent(nullptr); };
    actions["destroy R"] = [](Node& node) { node.Find("B")->DestroyNow(); };
    root.DestroyNow();
    RunFrames();
    EXPECT_TRUE(child->IsActiveInHierarchy());
    EXPECT_EQ(child->GetComponent<Witness>()->Frames, 1);
    EXPECT_EQ(std::ranges::count(heard, "destroy B"), 1);
}

TEST_F(LifecycleTest, AnExceptionEndsOneHookAndAnEarlierTypeGoesFirst) {
    actions["create L"] = [](Node&) { throw std::runtime_error("boom"); };
    ExpectError("boom");
    Place(R"({"children": {"Late": {"Witness": {"enabled": false}}, "First": {"FirstWitness": {}}}})");
    // F comes first although Late is the first child. The exception ends just L's hook: F is still
    // enabled afterwards, and L is not, because its template disables it.
    EXPECT_THAT(Heard(), ElementsAre("create F", "create L", "enable F"));
}

TEST_F(LifecycleTest, AStoppedComponentLosesItsTurnAtTheEndOfTheFrameOnly) {
    Node& root = Place(R"({"children": {"A": {"Witness": {}}, "B": {"Witness": {}}, "C": {"Witness": {}}}})");
    Node &a = *root.Find("A"), &b = *root.Find("B");
    const auto frame = [this] {
        framed.clear();
        RunFrames();
        return framed;
    };
    EXPECT_EQ(frame(), "ABC");
    a.SetActive(false);
    // A loses its place by missing a whole frame, so it comes back last. B is switched off and on
    // between two frames and keeps its place.
    EXPECT_EQ(frame(), "BC");
    a.SetActive(true);
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_EQ(frame(), "BCA");
    b.GetComponent<Witness>()->SetEnabled(false);
    b.GetComponent<Witness>()->SetEnabled(true);
    root.Find("C")->Destroy();
    // C was destroyed before this frame but still has its turn in it, since destruction follows
    // the frame hooks.
    EXPECT_EQ(frame(), "BCA");
    EXPECT_EQ(frame(), "BA");
}

TEST_F(LifecycleTest, AComponentLeavesTheAfterFrameListAndJoinsItAgain) {
    Node& root = Place(R"({"children": {"A": {"Follower": {}}, "B": {"Follower": {}}, "C": {"Follower": {}}}})");
    Follower &a = *root.Find("A")->GetComponent<Follower>(), &b = *root.Find("B")->GetComponent<Follower>(),
             &c = *root.Find("C")->GetComponent<Follower>();
    const auto frame = [this] {
        afterFramed.clear();
        RunFrames();
        return afterFramed;
    };
    EXPECT_EQ(frame(), "ABC");
    a.SetWantsAfterFrame(false);
    EXPECT_EQ(frame(), "BC");
    a.SetWantsAfterFrame(true);
    EXPECT_EQ(frame(), "BCA");

    // Back in the frame that it left, before its turn or after it, it keeps its place.
    b.SetWantsAfterFrame(false);
    b.SetWantsAfterFrame(true);
    // B leaves during its own turn, and C, whose turn comes later in the same frame, brings it
    // back. The order stays the same in this frame and the next.
    b.Then = [&] { b.SetWantsAfterFrame(false); };
    c.Then = [&] { b.SetWantsAfterFrame(true); };
    EXPECT_EQ(frame(), "BCA");
    EXPECT_EQ(frame(), "BCA");

    // While disabled, it only takes note.
    c.SetEnabled(false);
    c.SetWantsAfterFrame(false);
    c.SetEnabled(true);
    EXPECT_EQ(frame(), "BA");
    c.SetEnabled(false);
    // Asking while disabled doesn't add it to the list yet; it joins at the end once enabled.
    c.SetWantsAfterFrame(true);
    EXPECT_EQ(frame(), "BA");
    c.SetEnabled(true);
    EXPECT_EQ(frame(), "BAC");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlacement) {
    Node& parent = Place(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    Node& child = Place(R"({"position": [5, 2, 3], "rotation": [20, 30, 40]})");
    child.SetParent(&parent);
    // The child is 4 along world x, which is forward for a parent turned by 90 degrees. Divided by
    // the scale of 2, that is (0, 0, 2).
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(Distance(EulerAngles(child.Rotation()), Vec3(20, 30, 40)), 1e-2f);
    // A zero direction must leave the rotation alone. With the scale back at 1 the child is then 2
    // along world x: 1 + 2 = 3.
    parent.SetForward(Vec3());
    parent.SetLocalScale(Vec3(1));
    EXPECT_LT(Distance(child.Position(), Vec3(3, 2, 3)), 1e-4f);
}

TEST_F(LifecycleTest, ScenesLoadHeldAddedOrAloneAndKeptNodesSurvive) {
    Content::Define("one", R"({"scene": 10, "children": {"A": {"Witness": {"friend": "@B"}}, "B": {"Witness": {}}}})");
    Content::Define("two", R"({"scene": 11, "children": {"C": {"Witness": {}}}})");
    const Ref<Node> old = Node::Create("Old"), kept = Node::Create("Kept");
    Scenes::DontDestroyOnLoad(*kept);

    const auto load = Scenes::Load(10);
    load->AllowActivation = false;
    RunFrames(5);
    EXPECT_TRUE(old && !load->IsDone);
    // A load held back stops at 0.9, and the old scene lives on until activation is allowed.
    EXPECT_EQ(load->Progress, 0.9f);

    load->AllowActivation = true;
    Scenes::Load("two", LoadMode::Additive);
    RunFrames(2);
    // Loading "one" alone removes Old; "two" is added beside it, so it doesn't replace "one" or
    // become the active scene.
    EXPECT_TRUE(!old && kept && load->IsDone);
    EXPECT_EQ(Scenes::Active().Name(), "one");
    EXPECT_EQ(Scenes::FindComponent<Witness>()->Friend->GetNode().GetScene(), &Scenes::Active());

    Scenes::Unload(Scenes::Active());
    RunFrames();
    EXPECT_EQ(Scenes::FindComponents<Witness>().size(), 1u);
    // With the active scene unloaded, the remaining one takes over.
    EXPECT_EQ(Scenes::Active().Name(), "two");
}

TEST_F(LifecycleTest, ASceneThatIsMissingEndsTheGameRatherThanLeaveItEmpty) {
    Scenes::Load(40);
    // Load itself doesn't throw; the error comes out of the frame that tries to carry it out.
    EXPECT_THAT([this] { RunFrames(); },
                testing::ThrowsMessage<std::runtime_error>("There is no scene with the build index 40"));
}

}  // namespace
