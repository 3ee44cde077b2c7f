/*
 * Checks when sounds start, by placing audio components from text and asking the source whether it
 * plays. Time moves only where a test runs frames, so cooldowns and time windows are hit exactly.
 * As a source still playing would hide a refused sound, the tests stop it, or let it run out,
 * before they expect silence.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "toolkit/audio/Audio.h"
#include "toolkit/audio/AudioPlayer.h"
#include "toolkit/audio/AudioSourcePlus.h"

using namespace engine;
using namespace toolkit;

using AudioBehaviourTest = EngineTest;

TEST_F(AudioBehaviourTest, ARandomisedSourceKeepsItsCooldownUntilItIsEnabledAgain) {
    // A frame now lasts 0.05 seconds, coarse enough to count the cooldown in frames.
    SetFps(20);
    auto& plus = Place<AudioSourcePlus>(R"({"AudioSource": {}, "AudioSourcePlus": {"PlayOnEnable": true,
        "AudioClips": ["sounds/hits/soft", "sounds/hits/hard"], "Pitch": [1.2, 1.4]}})");
    AudioSource& source = *plus.GetComponent<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    // The whole range from 1.2 to 1.4 passes, whichever value was drawn.
    EXPECT_NEAR(source.Pitch(), 1.3f, 0.1f);
    const auto playsAfter = [&](int frames) {
        source.Stop();
        RunFrames(frames);
        plus.PlayRandomized();
        return source.IsPlaying();
    };
    // Two frames, 0.1 seconds, are too few and a third is enough, so the refused attempt did not
    // start the cooldown afresh.
    EXPECT_FALSE(playsAfter(2));
    EXPECT_TRUE(playsAfter(1));

    // No frame passes between the last play and the enabling, so the sound found below shows that
    // enabling lifted the cooldown.
    source.Stop();
    plus.SetEnabled(false);
    plus.Delay = {1, 1.5f};
    plus.SetEnabled(true);
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());

    plus.AudioClips.clear();
    // Five frames outlast the cooldown, so the silence comes from the empty list.
    EXPECT_FALSE(playsAfter(5));
}

TEST_F(AudioBehaviourTest, APlayerUsesTheServicesSourceForItsGroup) {
    auto& player = Place<AudioPlayer>(
        R"({"AudioPlayer": {"AudioClip": "sounds/ui/click", "OutputAudioMixerGroup": "sounds/mixers/ui-sfx"}})");
    player.PlayOneShot();
    EXPECT_TRUE(Audio::Instance().Item(player.OutputAudioMixerGroup)->IsPlaying());
    EXPECT_FALSE(Audio::Instance().Item(&Content::Load<AudioMixerGroup>("sounds/mixers/sfx"))->IsPlaying());

    player.OutputAudioMixerGroup = Content::Load<AudioMixerGroup>("sounds/mixers/bgm");
    player.PlayOneShot();
    // `WasLogged` only looks; a message of error type would still fail the test in `TearDown`.
    EXPECT_TRUE(WasLogged("no source for its mixer group"));
}

TEST_F(AudioBehaviourTest, OnlyFastAndEarlyParticlesSoundAsTheyLand) {
    Node& node = Place(R"({"ParticleSystem": {}, "AudioSource": {}, "AudioFromParticleCollision": {},
        "AudioSourcePlus": {"PlayOneShot": true, "AudioClips": ["sounds/world/coin-drop"]}})");
    const auto sounds = [&](float sqrSpeed) {
        // Raised by hand with a squared speed, so 50 stands for a speed of about 7.1.
        node.GetComponent<ParticleSystem>()->Collided.Raise(sqrSpeed);
        return node.GetComponent<AudioSource>()->IsPlaying();
    };
    // The slow landing goes first, while nothing is playing yet.
    EXPECT_FALSE(sounds(0.9f));
    EXPECT_TRUE(sounds(50));
    // Long enough for the particles to be late and for the first sound to have ended.
    RunFor(2.5);
    EXPECT_FALSE(sounds(50));
    // Switching the node off and on starts the early period again.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_TRUE(sounds(50));
}
