/*
 * Asks the backend for rewarded adverts and collects the answers in the order they arrive. Time is
 * stopped after the set-up, so the adverts and the timeout must run on real time. Each request is
 * a routine without an owner that waits for its answer.
 */
#include "engine/host/adverts/PlaceholderAdvert.h"
#include "meta/backend/Backend.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace meta;

namespace {

class BackendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::Define("ui/advert", R"({"PlaceholderAdvert": {"duration": 2}})");
        Backend::Instance();
        RunFrames();
        Time::SetScale(0);
    }
    void Ask() { Routines::StartUnowned(Record(Backend::Instance().ShowRewardedVideoAd())); }

    std::vector<bool> answers;

private:
    Routine Record(Task<bool> advert) { answers.push_back(co_await advert); }
};

TEST_F(BackendTest, ALateAdvertIsWaitedForAndASecondCallMeanwhileIsRefused) {
    Adverts::Simulated().NotReady = true;
    Ask();
    RunFor(3);
    ExpectError("ad ongoing");
    Ask();
    Adverts::Simulated().NotReady = false;
    RunFor(3);
    // The refused second call answers at once, so its false comes before the first call's true.
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(BackendTest, ASkippedFailedOrMissingAdvertAnswersFalseAndFreesTheService) {
    Ask();
    Scenes::FindComponent<PlaceholderAdvert>()->Skip();
    RunFrames(2);

    ExpectError("did not finish due to an error");
    Adverts::Simulated().FailsToPlay = true;
    // Each new request also shows that the one before freed the service; otherwise it would be
    // refused as ongoing.
    Ask();

    ExpectError("timeout");
    Adverts::Simulated().NotReady = true;
    Ask();
    RunFor(10.1);
    EXPECT_THAT(answers, testing::ElementsAre(false, false, false));
}

}  // namespace
