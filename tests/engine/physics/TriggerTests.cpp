/*
 * Checks when colliders tell the components on their nodes that a trigger contact began or ended.
 * A Listener sits beside a collider and records what it hears as a string of marks. The tests then
 * change shapes, layers, positions or enabled states, let frames run and compare the strings.
 * Contacts are found while frames run, except that EndContacts reports its exits within the call.
 */
#include "engine/physics/CapsuleCollider.h"
#include "tests/support/PhysicsTest.h"

using namespace engine;

namespace {

/// Writes "+" for each enter and "-" for each exit.
class Listener : public Component {
public:
    std::string Heard;
    // Lets a test act from inside the enter message, for instance to end the collider that sent
    // it.
    std::function<void()> AfterEnter;

private:
    // The mark is written before the hook is called, because the hook may destroy this listener's
    // own node.
    void OnTriggerEnter(Collider&) override {
        Heard += '+';
        if (AfterEnter) AfterEnter();
    }
    void OnTriggerExit(Collider&) override { Heard += '-'; }
};

// Puts the listener on the same node as the given component, since that node gets the messages.
Listener& Listen(Component& beside) {
    return beside.GetNode().AddComponent<Listener>();
}

class TriggerTest : public PhysicsTest {
protected:
    CapsuleCollider& AddTrigger(Vec3 position, std::string_view layer = "HitEffectPhysic") {
        return Add<CapsuleCollider>(layer, position, R"("CapsuleCollider": {"isTrigger": true, "radius": 1})");
    }
};

}  // namespace

TEST_F(TriggerTest, BothNodesHearOfEachEnterAndExitOnce) {
    CapsuleCollider& trigger = AddTrigger(Up);
    CharacterMover& mover = AddMover({});
    Listener &ofTrigger = Listen(trigger), &ofMover = Listen(mover);
    Listener& ofChild = Node::Create("Child", &mover.GetNode()).AddComponent<Listener>();
    // A listener that is disabled must still hear.
    ofMover.SetEnabled(false);
    EXPECT_EQ(ofTrigger.Heard, "");

    // Makes one change, runs two frames and compares what both sides heard. Taking the string also
    // empties it, so each step counts only its own marks, and the second frame gives a repeated
    // message the chance to show. The steps build on each other, so their order matters.
    const auto expectAfter = [&](const char* what, const std::function<void()>& change, const char* expected) {
        change();
        RunFrames(2);
        EXPECT_EQ(std::exchange(ofTrigger.Heard, ""), expected) << what;
        EXPECT_EQ(std::exchange(ofMover.Heard, ""), expected) << what;
    };
    const auto setLayer = [&](const char* name) { mover.GetNode().SetLayer(Layers::Find(name)); };
    expectAfter("enabled over it, at rest", [] {}, "+");
    expectAfter("resized", [&] { trigger.SetRadius(2); }, "");
    expectAfter("another layer that meets it", [&] { setLayer("CharacterPhysic.PassAll"); }, "");
    // The mover ends 3 away from the trigger, whose radius is 2 by now.
    expectAfter("walked out", [&] { mover.Move({3, 0, 0}); }, "-");
    expectAfter("grown over it", [&] { trigger.SetRadius(3); }, "+");
    // Disabling ends the contact silently, without an exit, and enabling it again then brings a
    // new enter.
    expectAfter("disabled", [&] { trigger.SetEnabled(false); }, "");
    expectAfter("enabled again", [&] { trigger.SetEnabled(true); }, "+");
    // Although no step saw the mover disabled, the contact was dropped, so it begins anew and
    // gives a second enter without an exit.
    expectAfter("off and on between steps", [&] { mover.SetEnabled(false), mover.SetEnabled(true); }, "+");
    expectAfter("a layer that does not meet it", [&] { setLayer("UI"); }, "-");
    // Messages go to the collider's own node and not down to its children.
    EXPECT_EQ(ofChild.Heard, "");
}

TEST_F(TriggerTest, MeetsOtherTriggersButNoObstacles) {
    Listener& shot = Listen(AddTrigger({}));
    AddBlock({}, Vec3(1));
    // A trigger on the same layer as the shot, which must ignore it just as it ignores the block.
    AddTrigger({});
    RunFrames();
    EXPECT_EQ(shot.Heard, "");

    Listener& prop = Listen(AddTrigger({}, "CharacterHitEffectTrigger"));
    RunFrames();
    EXPECT_EQ(shot.Heard, "+");
    // Two enters, one from each of the two triggers that ignored each other.
    EXPECT_EQ(prop.Heard, "++");
}

TEST_F(TriggerTest, OverlappingBoundingBoxesAreNoContact) {
    // Each shape comes near (1, 1, 1) with its bounding box only, and really holds (0.3, 1, 0).
    for (const char* shape :
         {R"("SphereCollider": {"isTrigger": true, "radius": 0.9})",
          R"("CapsuleCollider": {"isTrigger": true, "radius": 0.9, "height": 0.5})",
          R"("rotation": [0, -45, 0], "CapsuleCollider": {"isTrigger": true, "height": 4, "axis": "Z"})",
          R"("rotation": [0, -45, 0], "BoxCollider": {"isTrigger": true, "size": [0.6, 1, 4]})",
          R"("rotation": [10, 45, 0], "BoxCollider": {"isTrigger": true, "size": [4, 1, 0]})",
          R"("MeshCollider": {"isTrigger": true,
                                  "vertices": [[-1, 0, 1], [1, 0, -1], [-1, 1, -1], [-1, -1, -1]]})"}) {
        Collider& trigger = Add("HitEffectPhysic", Up, shape);
        // Seen from above, the mover's centre is 1.41 from the trigger's. Less its radius of about
        // 0.46 that leaves 0.95, just out of reach of the round shapes with 0.9.
        Collider& mover = AddMover({1, 0, 1});
        Collider& box = Add("Default", {1, 1, 1}, R"("BoxCollider": {"isTrigger": true, "size": 0.6})");
        Listener& listener = Listen(trigger);
        RunFrames();
        // Confirms that the boxes do overlap, so silence here means that the shapes themselves
        // were compared.
        EXPECT_TRUE(trigger.WorldBounds().Intersects(box.WorldBounds())) << shape;
        EXPECT_EQ(listener.Heard, "") << shape;

        mover.GetNode().SetPosition({0.3f, 0, 0});
        // On this layer the box meets the trigger's, so one mark is due for the mover and one for
        // the box.
        box.GetNode().SetLayer(Layers::Find("CharacterHitEffectTrigger"));
        box.GetNode().SetPosition({0.3f, 1, 0});
        RunFrames();
        EXPECT_EQ(listener.Heard, "++") << shape;
        for (Collider* collider : {&trigger, &mover, &box}) collider->GetNode().DestroyNow();
    }
}

TEST_F(TriggerTest, EndContactsSendsTheExitsAtOnce) {
    // One is added before the trigger that will end its contacts and one after it, so both orders
    // of age are covered.
    Listener& older = Listen(AddTrigger({}, "TransparentFX"));
    CapsuleCollider& sight = AddTrigger({}, "CharacterSight");
    Listener &younger = Listen(AddTrigger({}, "TransparentFX")),
             &walker = Listen(AddMover({}, "CharacterPhysic.PassAll"));
    RunFrames();
    for (Listener* listener : {&older, &younger, &walker}) listener->Heard.clear();

    sight.EndContacts();
    // No frame has run since the call, so the three exits must have been sent within it.
    EXPECT_EQ(older.Heard + younger.Heard + walker.Heard, "---");
    // Moved out of reach before frames run again, or the contacts could begin anew. The strings
    // must not grow: no exit is sent twice.
    sight.GetNode().SetPosition(Up * 100.f);
    RunFrames(2);
    EXPECT_EQ(older.Heard + younger.Heard + walker.Heard, "---");
}

TEST_F(TriggerTest, AHookMayEndItsOwnShapeWithoutLeavingAnyoneMiscounted) {
    const std::function<void(Collider&)> endings[] = {[](Collider& shot) { shot.SetEnabled(false); },
                                                      [](Collider& shot) { shot.GetNode().DestroyNow(); },
                                                      [](Collider& shot) {
                                                          shot.EndContacts();
                                                          shot.GetNode().SetPosition(Up * 100.f);
                                                      }};
    // Both movers stand within reach of the shot, so two enters are due when it appears.
    Listener &first = Listen(AddMover({-1, 0, 0})), &second = Listen(AddMover({1, 0, 0}));
    for (const auto& end : endings) {
        Collider& shot = AddTrigger(Up);
        int hits = 0;
        Listen(shot).AfterEnter = [&] { ++hits, end(shot); };
        RunFrames(2);
        // The first enter ends the shot, so the second mover must no longer count as a hit.
        EXPECT_EQ(hits, 1);
        // The movers hear nothing at all, neither an enter from a shot already gone nor an exit
        // without an enter. They stay for all three endings, so a leftover mark would also fail
        // the later rounds.
        EXPECT_EQ(first.Heard + second.Heard, "");
    }
}
