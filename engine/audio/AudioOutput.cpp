/*
 * Opens, feeds and closes the speaker that the voices own. Without one the sounds still advance,
 * and rendering gives an empty list.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Voices.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool Open(bool loopback) {
    // Closing first takes the old channels away from the voices and frees the old device before
    // another is opened.
    AudioOutput::Close();
    Voices::Instance().SetSpeaker(Speaker::Open(loopback));
    if (Voices::Instance().GetSpeaker()) return true;
    Log::Warning("There is no sound device: the game runs silent.");
    return false;
}

}  // namespace

bool AudioOutput::OpenDevice() {
    return Open(false);
}

bool AudioOutput::OpenLoopback() {
    return Open(true);
}

std::vector<float> AudioOutput::Render(float seconds) {
    Speaker* speaker = Voices::Instance().GetSpeaker();
    return speaker ? speaker->Render(seconds) : std::vector<float>();
}

void AudioOutput::Close() {
    Voices::Instance().SetSpeaker(nullptr);
}

void AudioOutput::Update(float realSeconds) {
    Voices::Instance().Update(realSeconds);
}

}  // namespace engine
