#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"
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

/// Names that share the low 12 bits of the library's string hash, found by trial.
std::vector<std::string> NamesThatCollideUnderThePlainHash(int count) {
    constexpr std::uint64_t Mask = 4095;
    std::vector<std::string> names;
    for (int i = 0; std::ssize(names) < count; ++i) {
        std::string name = fmt::format("n{}", i);
        if ((std::hash<std::string_view>()(name) & Mask) == 0) names.push_back(std::move(name));
    }
    return names;
}

// A crafted record: names found by trial to share the low 12 bits of the library's string hash, which would all land
// in one run of a table of 4096 places.
TEST(KeyedHash, SpreadsNamesChosenToCollideUnderThePlainHash) {
    constexpr std::uint64_t Mask = 4095;
    std::set<std::uint64_t> places;
    for (const std::string& name : NamesThatCollideUnderThePlainHash(512)) places.insert(KeyedHash(name) & Mask);
    // Spread at random, 512 names take about 481 places, give or take 6.
    EXPECT_GT(places.size(), 440u);
}

// Counted, not timed: in a table on the plain hash, these names all start their search at one place.
TEST(Value, NamesChosenToCollideUnderThePlainHashAreEachFoundInAFewComparisons) {
    const std::vector<std::string> names = NamesThatCollideUnderThePlainHash(512);
    Value object = Value::Object();
    for (const std::string& name : names) object[name] = 1;
    std::size_t compared = 0;
    for (const std::string& name : names) {
        ASSERT_TRUE(object.Find(name));
        compared += object.NamesCompared(name);
    }
    // At random, a table at most half full takes 1.5 on average; the plain hash takes about 256.
    EXPECT_LT(compared, names.size() * 3);
}

// A reference written from the definition of SipHash-c-d, byte by byte, for any number of rounds.
std::uint64_t SipHashByDefinition(int c, int d, const std::vector<std::uint8_t>& message,
                                  const std::array<std::uint8_t, 16>& key) {
    const auto word = [](const std::uint8_t* bytes) {
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
        return value;
    };
    const std::uint64_t k0 = word(key.data()), k1 = word(key.data() + 8);
    std::uint64_t v0 = k0 ^ 0x736f6d6570736575, v1 = k1 ^ 0x646f72616e646f6d, v2 = k0 ^ 0x6c7967656e657261,
                  v3 = k1 ^ 0x7465646279746573;
    const auto round = [&] {
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    };
    // The message, padded with zeros to a multiple of 8 bytes less one, then its length modulo 256.
    std::vector<std::uint8_t> padded = message;
    while (padded.size() % 8 != 7) padded.push_back(0);
    padded.push_back(static_cast<std::uint8_t>(message.size()));
    for (std::size_t at = 0; at < padded.size(); at += 8) {
        const std::uint64_t m = word(padded.data() + at);
        v3 ^= m;
        for (int i = 0; i < c; ++i) round();
        v0 ^= m;
    }
    v2 ^= 0xff;
    for (int i = 0; i < d; ++i) round();
    return v0 ^ v1 ^ v2 ^ v3;
}

// The key 00 01 .. 0f and the messages 00 01 .. of every length up to 64, as in the published test vectors.
TEST(KeyedHash, IsSipHash13AsItsDefinitionGivesIt) {
    std::array<std::uint8_t, 16> key;
    std::iota(key.begin(), key.end(), 0);
    std::vector<std::uint8_t> message(64);
    std::iota(message.begin(), message.end(), 0);
    // The reference gives the two values of SipHash-2-4 that its authors publish.
    EXPECT_EQ(SipHashByDefinition(2, 4, {}, key), 0x726fdb47dd0e0e31u);
    EXPECT_EQ(SipHashByDefinition(2, 4, {message.begin(), message.begin() + 15}, key), 0xa129ca6149be45e5u);

    const HashKey words{0x0706050403020100u, 0x0f0e0d0c0b0a0908u};
    for (std::size_t length = 0; length <= message.size(); ++length) {
        const std::vector<std::uint8_t> part(message.begin(), message.begin() + length);
        EXPECT_EQ(SipHash13({reinterpret_cast<const char*>(part.data()), length}, words),
                  SipHashByDefinition(1, 3, part, key))
            << length;
    }
}

// Each process draws a key of its own, so names that collide in one run are spread in the next.
TEST(KeyedHash, TwoProcessesHashANameDifferently) {
    std::array<std::uint64_t, 2> hashes{};
    for (std::uint64_t& hash : hashes) {
        int answer[2];
        ASSERT_EQ(pipe(answer), 0);
        // Nothing in this process has hashed yet, so the child draws its key afresh.
        if (fork() == 0) {
            const std::uint64_t value = KeyedHash("_gold");
            _exit(write(answer[1], &value, sizeof(value)) == sizeof(value) ? 0 : 1);
        }
        close(answer[1]);
        ASSERT_EQ(read(answer[0], &hash, sizeof(hash)), static_cast<ssize_t>(sizeof(hash)));
        close(answer[0]);
        wait(nullptr);
    }
    EXPECT_NE(hashes[0], hashes[1]);
}

TEST(KeyedHash, AKeyDrawnWithoutEntropyIsToldAndStillUnforeseen) {
    std::vector<std::string> warnings;
    const Subscription listener = Log::Received().Add([&](const LogMessage& message) {
        if (message.Type == LogType::Warning) warnings.push_back(message.Text);
    });
    const auto none = []() -> std::uint64_t { throw std::runtime_error("no device"); };
    const HashKey first = DrawHashKey(none), second = DrawHashKey(none);
    std::uint64_t counter = 0;
    const HashKey drawn = DrawHashKey([&] { return ++counter; });
    Log::Received().Remove(listener);

    EXPECT_NE(first, second);
    EXPECT_EQ(drawn, (HashKey{1, 2}));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], testing::StartsWith("There is no source of entropy (no device)"));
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
