/*
 * Keeps the list of playing voices and decides which of them reach the speaker. An update first
 * moves the voices on by time alone and drops those that ended; then, given a speaker, it admits
 * voices, measures how loud each group is, and passes gains and pitches to the channels. Being
 * heard is thus a separate state from playing, and a voice may lose its channel and still run to
 * its end.
 */
#include "engine/audio/Voices.h"

#include "engine/assets/Content.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/synth/Signal.h"

namespace engine {
namespace {

/// Two plays of a clip closer than this are heard as one louder play, so the second is left out.
constexpr float SameMoment = 0.035f;
constexpr float LowestPitch = 0.05f, HighestPitch = 8;
/// How fast a group comes back up after a crowd, in gain a second.
constexpr float Recovery = 1.5f;

AudioMixerGroup& GroupOf(const AudioSource& source) {
    return source.Group() ? *source.Group() : *Content::Load<AudioSettings>().DefaultGroup;
}

}  // namespace

float Voices::Voice::Pitch() const {
    // A one-shot has the source's pitch in its scale since `Start`; a clip follows the source as
    // it changes.
    const float pitch = PitchScale * (Kind == KindType::Clip ? Source->Pitch() : 1);
    return std::isnan(pitch) ? 1 : Clamp(pitch, LowestPitch, HighestPitch);
}

float Voices::Voice::Volume() const {
    const float volume = Source->Volume() * VolumeScale;
    // A held loop is muted, but its position moves on and it keeps its place among the heard.
    const bool isHeld = Loops() && Group->FollowsGameTime() && Time::Scale() == 0;
    return volume > 0 && std::isfinite(volume) && !isHeld ? volume : 0;
}

Voices& Voices::Instance() {
    static auto& voices = *new Voices;  // Never freed: sources are disabled during shutdown too.
    return voices;
}

void Voices::Start(AudioSource& source, const AudioClip& clip, KindType kind, float volumeScale, float delay) {
    const float detune = synth::RatioOf(_detune.Range(-clip.PitchSpread(), clip.PitchSpread()));
    const float pitch = kind == KindType::OneShot ? source.Pitch() * detune : detune;
    _voices.push_back({&source, &clip, GroupOf(source), kind, volumeScale, pitch, delay});
    ++source._voiceCount;
}

void Voices::Stop(AudioSource& source, KindType kind) {
    if (!source.IsPlaying()) return;
    // The count on the source must match its voices in the list, since `IsPlaying` reads nothing
    // else.
    source._voiceCount -= static_cast<int>(std::erase_if(_voices, [&](Voice& voice) {
        if (voice.Source != &source || voice.Kind != kind) return false;
        Silence(voice);
        return true;
    }));
}

void Voices::SetSpeaker(std::unique_ptr<Speaker> speaker) {
    // Channel numbers mean something only to the speaker that gave them, so they are returned
    // while it still exists. The voices stay and go on advancing.
    for (Voice& voice : _voices) Silence(voice);
    _speaker = std::move(speaker);
}

void Voices::Update(float seconds) {
    std::erase_if(_voices, [&](Voice& voice) {
        if (Advance(voice, seconds)) return false;
        // The device may lag behind the frames, so the last bit of the clip is left to play out
        // instead of being faded.
        Silence(voice, false);
        --voice.Source->_voiceCount;
        return true;
    });
    if (_speaker) Sound(seconds);
}

bool Voices::Advance(Voice& voice, float seconds) {
    if (!voice.Clip || !voice.Group) return false;
    if (voice.Position < 0) {
        if (voice.Delay > 0) {
            voice.Delay -= seconds;
        } else {
            // Begins at exactly 0 without adding the frame's time, because `Sound` admits a short
            // sound only at 0. A delay of 0.03 with frames of 0.016 is used up in two updates, and
            // the third begins.
            voice.Position = 0;
        }
        return true;
    }
    voice.Position += seconds * voice.Pitch();
    const float length = voice.Clip->Length();
    if (voice.Position < length) return true;
    // The check of the length also keeps a loop of an empty clip from dividing by 0 below.
    if (!voice.Loops() || length <= 0) return false;
    voice.Position = std::fmod(voice.Position, length);
    return true;
}

float Voices::PowerOf(const Voice& voice) const {
    // Power grows with the square of the volume: half the volume gives a quarter of the power.
    return _speaker->PowerAt(*voice.Clip, voice.Position) * voice.Volume() * voice.Volume();
}

// Looks at the heard voices of the same group. A full clip gives up its oldest play, which makes
// room in the group as well; otherwise a full group gives up its faintest. Loops are not pushed
// out, so if only loops qualify the newcomer stays unheard.
void Voices::Admit(Voice& voice) {
    int ofClip = 0, ofGroup = 0;
    Voice *oldestOfClip = nullptr, *faintest = nullptr;
    for (Voice& other : _voices) {
        if (!other.IsHeard || other.Group != voice.Group) continue;
        ++ofGroup;
        if (!other.Loops() && (!faintest || PowerOf(other) < PowerOf(*faintest))) faintest = &other;
        if (other.Clip != voice.Clip) continue;
        if (std::abs(other.Position - voice.Position) < SameMoment) return;
        ++ofClip;
        if (!oldestOfClip && !other.Loops()) oldestOfClip = &other;
    }
    const bool clipIsFull = ofClip >= voice.Clip->MaxVoices();
    if (clipIsFull || ofGroup >= voice.Group->MaxVoices()) {
        Voice* loser = clipIsFull ? oldestOfClip : faintest;
        if (!loser) return;
        Silence(*loser);
    }
    voice.IsHeard = true;
}

void Voices::Silence(Voice& voice, bool fade) {
    // A voice holds a channel only while there is a speaker, so the pointer needs no check.
    if (voice.Channel) _speaker->Release(*voice.Channel, fade);
    voice.Channel.reset();
    voice.IsHeard = false;
}

// The reference holds only until another group is added, which may move the list.
Voices::Crowd& Voices::CrowdOf(const Voice& voice) {
    const auto found = std::ranges::find(_crowds, voice.Group, &Crowd::Group);
    return found != _crowds.end() ? *found : _crowds.emplace_back(voice.Group);
}

void Voices::Sound(float seconds) {
    // A short sound has one chance, at its beginning. A loop waits for its turn.
    for (Voice& voice : _voices) {
        if (!voice.IsHeard && (voice.Position == 0 || (voice.Position > 0 && voice.Loops()))) Admit(voice);
    }
    for (const Voice& voice : _voices) {
        if (voice.IsHeard) CrowdOf(voice).Power += PowerOf(voice);
    }
    // Must come before the loop below, which reads the group.
    std::erase_if(_crowds, [](const Crowd& crowd) { return !crowd.Group; });
    for (Crowd& crowd : _crowds) {
        const float level = std::sqrt(std::exchange(crowd.Power, 0)), ceiling = synth::GainOf(crowd.Group->Ceiling());
        // Turns down at once but comes back slowly. With a ceiling of 0 decibels, a power of 4 is
        // a level of 2 and gives a gain of 0.5; once it is quiet, the way back to 1 takes a third
        // of a second. The inner maximum keeps the ratio at or below 1, in silence too.
        crowd.Gain = std::min(crowd.Gain + Recovery * seconds, ceiling / std::max(level, ceiling));
    }

    // Runs before the starts below, so that channels whose fade has just ended can be taken in
    // this frame.
    _speaker->Update(seconds);
    for (Voice& voice : _voices) {
        if (!voice.IsHeard) continue;
        const float gain = voice.Volume() * voice.Group->Gain() * CrowdOf(voice).Gain;
        if (voice.Channel) {
            _speaker->Adjust(*voice.Channel, gain, voice.Pitch(), voice.Loops());
        } else {
            voice.Channel = _speaker->Start(*voice.Clip, voice.Position, gain, voice.Pitch(), voice.Loops());
            // With no channel free, a loop tries again next frame, while a short sound has missed
            // its beginning.
            voice.IsHeard = voice.Channel.has_value();
        }
    }
}

}  // namespace engine
