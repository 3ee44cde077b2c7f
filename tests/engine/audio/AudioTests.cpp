/*
 * Plays clips, some made from recipes written here, and measures what comes out: loudness in
 * decibels, pitch by counting cycles, length by the clock. Hear advances the game a frame, renders
 * just that frame's worth of sound and keeps the left side. Tests that listen this way open the
 * loopback first; the others watch IsPlaying or read a clip's samples directly.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Signal.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
protected:
    /// Half a second of 440 Hz at -20 dB.
    AudioSource& AddBeep(std::string_view fields = R"("volume": 1)") {
        // Doubled braces are how fmt writes a single one; only the lone pair takes the fields.
        // 0.49 + 0.01 make the half second.
        return Place<AudioSource>(fmt::format(R"({{"AudioSource": {{{}, "clip": {{"type": "Sound", "loudness": -20,
            "layers": [{{"sustain": 1, "length": 0.49, "release": 0.01}}]}}}}}})",
                                              fields));
    }
    /// The left side of what the next frames play.
    std::vector<float> Hear(double seconds) {
        std::vector<float> left;
        // Part of a frame counts as a whole one: Hear(0.01) asks for 0.6 frames and so runs one.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            const std::vector<float> samples = AudioOutput::Render(1 / 60.f);
            for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
        }
        return left;
    }
};

float Decibels(const std::vector<float>& samples) {
    // A loudness of 1 is 0 dB, and one of 0 is minus infinity, which still passes as quieter than
    // -90.
    return 20 * std::log10(synth::Loudness(samples, synth::SamplesIn(0.1f)));
}

float Frequency(std::span<const float> samples) {
    int rises = 0;
    // Each rise through zero is one cycle. The count is whole, so 0.4 seconds tell frequencies
    // apart only in steps of 2.5 Hz.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * synth::Rate / static_cast<float>(samples.size());
}

}  // namespace

TEST_F(AudioTest, SoundsAdvanceAndEndInRealTimeWithNoDevice) {
    Time::SetScale(0);
    AudioSource& source = AddBeep();
    const auto playsFor = [&] {
        const float start = Time::RealNow();
        // A sound that is still playing after 3 seconds counts as endless.
        return RunUntil([&] { return !source.IsPlaying(); }, 3) ? Time::RealNow() - start : Infinity;
    };
    EXPECT_NEAR(playsFor(), 0.5f, 0.04f);
    source.PlayDelayed(1);
    EXPECT_NEAR(playsFor(), 1.5f, 0.06f);
    source.SetPitch(2);
    source.SetLoop(true);
    source.PlayOneShot(source.Clip());
    // Double pitch halves the 0.5 seconds, and a one-shot ends even though the source loops.
    EXPECT_NEAR(playsFor(), 0.25f, 0.04f);
    source.Play();
    EXPECT_EQ(playsFor(), Infinity);

    source.GetNode().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PitchVolumeAndMixerAreHeard) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    AudioSource& source = AddBeep(R"("loop": true)");
    auto heard = Hear(0.4);
    EXPECT_NEAR(Decibels(heard), -20, 0.5f);
    EXPECT_NEAR(Frequency(heard), 440, 8);

    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    AudioMixer& mixer = Content::Load<AudioMixer>("sounds/mixers/normal");
    EXPECT_FALSE(mixer.SetVolume("BGM/Volume", -80));
    EXPECT_TRUE(mixer.SetVolume("SFX/Volume", -10));
    // This stretch is thrown away, so that the change itself is not measured.
    Hear(0.6);
    heard = Hear(0.4);
    // Half the volume is about -6 dB: -20 - 6 - 10 = -36. The pitch makes 440 * 1.5 = 660 Hz.
    EXPECT_NEAR(Decibels(heard), -36, 0.5f);
    EXPECT_NEAR(Frequency(heard), 660, 8);

    // Stop has to come last: the loop restores the mixer and the time scale, but nothing starts
    // the source again.
    const std::function<void()> silencers[] = {[&] { mixer.SetVolume("SFX/Volume", -80); }, [] { Time::SetScale(0); },
                                               [&] { source.Stop(); }};
    for (const auto& silence : silencers) {
        mixer.SetVolume("SFX/Volume", 0);
        Time::SetScale(1);
        EXPECT_GT(Decibels(Hear(0.2)), -30);
        silence();
        Hear(0.1);
        EXPECT_LT(Decibels(Hear(0.2)), -90);
    }
}

TEST_F(AudioTest, ACrowdIsNoLouderThanABoss) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    AudioSource& source = Place<AudioSource>(R"({"AudioSource": {"clip": "sounds/monsters/death-boss"}})");
    const float boss = Decibels(Hear(4));

    std::vector<float> crowd;
    for (int frame = 0; frame < 120; ++frame) {
        for (const char* folder : {"sounds/hits/", "sounds/elements/", "sounds/weapons/", "sounds/monsters/"}) {
            for (const std::string& id : Content::List(folder)) source.PlayOneShot(&Content::Load<AudioClip>(id));
        }
        // This is one frame, so 120 rounds make 2 seconds in which the clips of all four folders
        // start anew each frame.
        std::ranges::copy(Hear(0.01), std::back_inserter(crowd));
    }
    EXPECT_LT(Decibels(crowd), boss + 1.5f);
    EXPECT_GT(Decibels(crowd), boss - 10);
    EXPECT_LT(std::ranges::max(crowd), 1);
}

TEST_F(AudioTest, ATunePlaysItsNotesOverItsChordsInOrder) {
    const AudioClip& tune = Load<AudioClip>(R"({"type": "Tune", "tempo": 120, "order": ["A", "B"],
        "tracks": {"lead": {"pitch": "G4", "sustain": 1, "release": 0.01, "reverb": 0}},
        "sections": {"A": {"chords": "Am F", "play": {"lead": "2 - 1 Bb3"}}, "B": {"like": "A", "chords": "G"}}})");
    const std::vector<std::int16_t> samples = tune.Samples();
    ASSERT_EQ(samples.size(), 2 * synth::SamplesIn(4));
    // A beat at 120 is 0.5 seconds. The digits choose a tone of the current chord, counted from G4
    // upwards: 2 over Am is C at 523 Hz, over G it is B at 494. The dash holds the note, and Bb3
    // sounds as written whatever the chord.
    const std::pair<float, float> notes[] = {{0, 523}, {0.5f, 523}, {1, 698}, {1.5f, 233}, {2, 494}, {3, 392}};
    for (const auto& [start, frequency] : notes) {
        std::vector<float> left;
        for (std::size_t i = synth::SamplesIn(start); i < synth::SamplesIn(start + 0.4f); ++i)
            left.push_back(samples[2 * i]);
        EXPECT_NEAR(Frequency(left), frequency, 5) << start;
    }
}

TEST_F(AudioTest, AFaultyRecipeIsNamed) {
    const std::pair<const char*, const char*> faults[] = {
        {R"("chords": "C", "play": {"lead": "H4"})", "\"H4\" is no note"},
        {R"("chords": "Cx", "play": {"lead": "1"})", "\"Cx\" is no chord"},
        {R"("chords": "C", "play": {"led": "1"})", "no track \"led\""},
        {R"("chords": "C | F | G", "play": {"lead": "1 | 2"})", "do not fit"}};
    for (const auto& [section, complaint] : faults) {
        ExpectError(complaint);
        Load<AudioClip>(fmt::format(
            R"({{"type": "Tune", "order": ["A"], "tracks": {{"lead": {{}}}}, "sections": {{"A": {{{}}}}}}})", section));
    }
}

TEST_F(AudioTest, NoShippedClipIsSilentClipsOrClicksAtItsEnd) {
    for (const char* folder : {"sounds/", "music/"}) {
        for (const std::string& id : Content::List(folder)) {
            // The folders also hold content that is no clip, such as the mixers, and Find gives
            // null for it.
            const AudioClip* clip = Content::Find<AudioClip>(id);
            if (!clip) continue;
            const std::vector<std::int16_t> samples = clip->Samples();
            ASSERT_EQ(samples.size(), synth::SamplesIn(clip->Length()) * clip->Channels()) << id;
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1000), testing::Lt(30000))) << id;
            // Compares the last sample with the first one of the same channel, so that a clip can
            // repeat without a jump.
            EXPECT_LT(std::abs(samples.back() - samples[clip->Channels() - 1]), 600) << id;
        }
    }
}
