/*
 * Follows pooled copies from spawning through hand-back, reuse and preloading to the purge.
 * Identity is checked by address: a spawn that returns the address of an earlier copy has reused
 * it, and a new address means the free list was empty. Two small items report from their own
 * OnEnable, one by handing itself back and one by counting, which shows what the pool does while a
 * copy is waking.
 */
#include "tests/support/EngineTest.h"
#include "toolkit/pool/Pool.h"

using namespace engine;
using namespace toolkit;

namespace {

class Mayfly : public PoolItem {
    void OnEnable() override { Unspawn(); }
};

/// Counts its wakings, and those that came while the pool was preloading.
class Sleeper : public PoolItem {
public:
    static inline int Wakings = 0, QuietWakings = 0;

private:
    void OnEnable() override {
        ++Wakings;
        if (Pool::Instance().IsPreloading()) ++QuietWakings;
    }
};

class PoolTest : public EngineTest {
protected:
    static int CountCopies(PoolItem& original) {
        // Starts at -1 because the update visits the original as well as its copies; with 3 copies
        // there are 4 visits, giving 3.
        int count = -1;
        Pool::Instance().ApplyUpdate(original, [&](PoolItem&) { ++count; });
        return count;
    }
};

TEST_F(PoolTest, CopiesComeBackOnceAndGoOutLastFirst) {
    PoolItem& original = Load<PoolItem>(R"({"PoolItem": {}})");
    PoolItem &a = original.Spawn(), &b = original.Spawn();
    // b is handed back twice. Were it listed twice, the second spawn below would return b again
    // instead of a.
    for (PoolItem* item : {&a, &b, &b}) item->Unspawn();
    EXPECT_FALSE(b.GetNode().IsActiveSelf());

    Node& parent = Place(R"({"position": [1, 0, 0]})");
    EXPECT_EQ(&Pool::Instance().Spawn(original, {5, 0, 0}, Quat(), &parent, false), &b);
    // The spawn position is in world space: 5 under a parent at 1 leaves a local 4.
    EXPECT_EQ(b.GetNode().LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(&Pool::Instance().SpawnInactive(original), &a);
    EXPECT_FALSE(Pool::Instance().SpawnInactive(original).GetNode().IsActiveSelf());
    EXPECT_EQ(CountCopies(original), 3);
    EXPECT_EQ(Pool::Instance().GetNode().Name(), "[PREFABS/[POOL]]");
}

TEST_F(PoolTest, PreloadingStopsAtTheCapOnFreeCopies) {
    // Two copies are free before the preloader asks for 5 more. A cap of 3 leaves room for one, -1
    // means no cap and gives 2 + 5 = 7, and a cap of 2 is already met.
    for (const auto& [cap, total] : {std::pair{3, 3}, {-1, 7}, {2, 2}}) {
        PoolItem& original = Load<PoolItem>(R"({"PoolItem": {}})");
        Pool::Instance().Preload(original, 2);
        Place(fmt::format(
            R"({{"PoolItemPreloader": {{"_items": [{{"Original": "test/{}", "Count": 5, "MaxCumulation": {}}}]}}}})",
            original.GetNode().Name(), cap));
        RunFrames();
        EXPECT_EQ(CountCopies(original), total);
    }
}

TEST_F(PoolTest, APreloadedCopyWakesQuietlyOnlyWhenForced) {
    Types::Add<Sleeper>();
    struct Case {
        bool templateActive, forceActivate;
        int wakings, quietWakings;
    };
    // Copies of an inactive original wake during preloading only by force, and then IsPreloading
    // is true. Copies of an active original wake by themselves, outside that state, so they count
    // as wakings but not as quiet ones.
    for (const Case& c : {Case{false, false, 0, 0}, Case{false, true, 3, 3}, Case{true, true, 3, 0}}) {
        // The counters are static and would otherwise carry over from the case before.
        Sleeper::Wakings = Sleeper::QuietWakings = 0;
        PoolItem& original = Load<PoolItem>(fmt::format(R"({{"active": {}, "Sleeper": {{}}}})", c.templateActive));
        Pool::Instance().Preload(original, 3, c.forceActivate);
        EXPECT_EQ(std::pair(Sleeper::Wakings, Sleeper::QuietWakings), std::pair(c.wakings, c.quietWakings))
            << c.templateActive << c.forceActivate;
        EXPECT_TRUE(original.Spawn().GetNode().IsActiveInHierarchy());
        EXPECT_FALSE(Pool::Instance().IsPreloading());
    }
}

TEST_F(PoolTest, ThePurgeDestroysWhatThePoolDoesNotKeep) {
    PoolItem& placed = Place<PoolItem>(R"({"PoolItem": {}})");
    const Ref<PoolItem> original = placed, inUse = placed.Spawn(), free = placed.Spawn();
    free->Unspawn();
    placed.Unspawn();
    Pool::Instance().DestroyAllUnspawnedOriginals();
    RunFrames(3);
    // A Ref turns false once its object is destroyed. The copy still in use outlives its original
    // and goes only with the purge after its own hand-back.
    EXPECT_TRUE(!original && !free && inUse);

    inUse->Unspawn();
    Pool::Instance().DestroyAllUnspawnedOriginals();
    RunFrames();
    EXPECT_FALSE(inUse);
}

TEST_F(PoolTest, ACopyThatOutlivesItsPoolMakesNoNewOneAndIsPurgedByTheNext) {
    const Ref<PoolItem> copy = Load<PoolItem>(R"({"PoolItem": {}})").Spawn();
    Pool::Instance().GetNode().DestroyNow();
    // Handing back must not bring a pool into being, which HasInstance can tell without making
    // one; Instance() below does make one.
    copy->Unspawn();
    EXPECT_FALSE(Pool::HasInstance());

    Pool::Instance().Unspawn(*copy);
    Pool::Instance().DestroyAllUnspawnedOriginals();
    RunFrames();
    EXPECT_FALSE(copy);
}

TEST_F(PoolTest, ACopyThatHandsItselfBackAsItWakesIsFreeOnlyOnce) {
    Types::Add<Mayfly>();
    PoolItem& original = Load<PoolItem>(R"({"Mayfly": {}})");
    PoolItem& first = original.Spawn();
    // SpawnInactive does not enable the copy, so it cannot hand itself back again. A double entry
    // from the first waking would make the next call return the same copy.
    EXPECT_EQ(&Pool::Instance().SpawnInactive(original), &first);
    EXPECT_NE(&Pool::Instance().SpawnInactive(original), &first);
}

}  // namespace
