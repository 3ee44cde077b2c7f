#include <gmock/gmock.h>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Hash.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

using namespace engine;

namespace {

struct Listener : Object {
    void Hear(std::string& log) {
        log += Name;
        if (Then) std::exchange(Then, nullptr)();
    }

    char Name = 'a';
    std::function<void()> Then;
};

std::string Raised(const Event<std::string&>& event) {
    std::string log;
    event.Raise(log);
    return log;
}

TEST(Event, WalksTheListAsItStoodAndSkipsDestroyedReceivers) {
    Event<std::string&> event;
    Listener a, b;
    auto c = std::make_unique<Listener>();
    b.Name = 'b';
    for (Listener* listener : {&a, &b, c.get(), &a}) event.Add(listener, &Listener::Hear);
    a.Then = [&] {
        event.Remove(&a, &Listener::Hear);
        event.Remove(&b, &Listener::Hear);
        event.Remove(&b, &Listener::Hear);
        c.reset();
    };
    EXPECT_EQ(Raised(event), "aba");
    EXPECT_EQ(Raised(event), "a");
}

TEST(Event, AClosureMayRemoveItselfAndDestroyTheEvent) {
    auto event = std::make_unique<Event<std::string&>>();
    Subscription own = event->Add([&, text = std::string(40, 'x')](std::string& log) {
        event->Remove(own);
        event.reset();
        log = text;
    });
    EXPECT_EQ(Raised(*event).size(), 40u);
}

TEST(Value, TextSurvivesARoundTripAndBadTextIsRefused) {
    const char* text = R"({"z":1,"a":[0.1,2.0,-3,"Infinity","q\"\n"],"m":{"t":true,"n":null}})";
    EXPECT_EQ(Value::Parse(text).ToJson(), text);
    EXPECT_EQ(Value(0.1f).ToJson(), "0.1");
    EXPECT_TRUE(std::isnan(Value::Parse(Value(NaN).ToJson()).AsFloat()));

    for (const std::string& bad :
         std::vector<std::string>{"", "{", R"({"a":1,"a":2})", "1 2", std::string(9999, '[')}) {
        EXPECT_THROW(Value::Parse(bad), ValueError) << bad.substr(0, 20);
    }
    for (const char* notAnInt : {"1.5", "3000000000", "\"7\""})
        EXPECT_THROW(Value::Parse(notAnInt).AsInt(), ValueError);
}

// Past a few members, an object finds names through a table.
TEST(Value, ALargeObjectKeepsItsOrderAndEachNameOnce) {
    Value object = Value::Object();
    std::string text;
    for (int i = 40; i > 0; --i) {
        object[fmt::format("m{}", i)] = i;
        text += fmt::format("{}\"m{}\":{}", text.empty() ? "{" : ",", i, i);
    }
    EXPECT_EQ(object.ToJson(), text + "}");
    EXPECT_THROW(Value::Parse(text + ",\"m3\":0}"), ValueError);

    Value read = Value::Parse(text + "}");
    read.Erase("m20");
    read["m20"] = 0;
    read["m41"] = 41;
    for (int i = 1; i <= 41; ++i) EXPECT_EQ(read.Get(fmt::format("m{}", i)).AsInt(), i == 20 ? 0 : i) << i;
    EXPECT_EQ(read.AsObject().back().Name, "m41");
    EXPECT_EQ(read.AsObject()[39].Name, "m20");
}

// A crafted record: names found by trial to share the low 12 bits of the library's string hash, which would all land
// in one run of a table of 4096 places.
TEST(KeyedHash, SpreadsNamesChosenToCollideUnderThePlainHash) {
    constexpr std::uint64_t Mask = 4095;
    std::set<std::uint64_t> places;
    for (int i = 0, found = 0; found < 512; ++i) {
        const std::string name = fmt::format("n{}", i);
        if ((std::hash<std::string_view>()(name) & Mask) != 0) continue;
        ++found;
        places.insert(KeyedHash(name) & Mask);
    }
    // Spread at random, 512 names take about 481 places, give or take 6.
    EXPECT_GT(places.size(), 440u);
}

TEST(Math, WholeNumbersSaturateAndHalvesGoToEven) {
    EXPECT_THAT(
        (std::vector{ToInt(Infinity), ToInt(-1e30), ToInt(NaN), ToInt(-1.9), RoundToInt(2.5f), RoundToInt(3.5f)}),
        testing::ElementsAre(INT_MAX, INT_MIN, 0, -1, 2, 4));
}

TEST(Math, RotationsAgreeOnTheAxesAndSurviveDegenerateInput) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Forward, Right), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Forward, -Up), 1e-5f);
    EXPECT_NEAR(YawOf(Right), 90, 1e-3f);
    for (const Vec3& direction : {Vec3(1, 2, 3), Up, -Up, -Forward}) {
        const Quat look = LookRotation(direction);
        EXPECT_LT(Distance(look * Forward, Normalized(direction)), 1e-4f);
        EXPECT_LT(Angle(Euler(EulerAngles(look)), look), 0.1f);
    }
    EXPECT_EQ(Normalized(Vec3()), Vec3());
}

TEST(Curve, HoldsItsEndsOrWraps) {
    Curve curve = Curve::Linear(1, 10, 3, 20);
    EXPECT_THAT((std::vector{curve.Evaluate(0), curve.Evaluate(1.5f), curve.Evaluate(9), curve.Evaluate(NaN)}),
                testing::ElementsAre(10, 12.5f, 20, 10));
    curve.Wrap = Curve::WrapType::Loop;
    EXPECT_EQ(curve.Evaluate(3.5f), 12.5f);
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}.Evaluate(0.25f)), SmoothStep(0, 1, 0.25f));
}

}  // namespace
