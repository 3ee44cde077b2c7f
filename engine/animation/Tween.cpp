/*
 * Plays tweens and sequences of them, one step forward per call of UpdateAll. A static list owns
 * the states in play, while handles only refer to them weakly and go empty once a state is
 * dropped. UpdateAll adds the frame's time to a state, Seek turns that into a round and a place in
 * it, and Show applies the value and seeks the steps. A tween added to a sequence leaves the list,
 * and is then owned and driven by the sequence.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

struct Tween::State {
    struct Step {
        std::shared_ptr<State> Move;
        float Start = 0;
    };

    bool IsLive() const { return !IsOver && Target.IsAlive(); }
    float TotalLength() const { return Rounds == Endless ? Infinity : Delay + Duration * static_cast<float>(Rounds); }

    /// Shows the moment so many seconds after the start, and answers whether that is the end.
    bool Seek(float time) {
        if (time < Delay) return false;
        // Emptied before the call, and not restored by Rewind, so it runs once however many rounds
        // follow.
        if (Begin) std::exchange(Begin, nullptr)();
        const bool ends = time >= TotalLength();
        const float played = time - Delay;
        // With 3 rounds of 2 seconds, 5 seconds played is round 2, 1 second in. At 6 the division
        // would give 3, one too many, so the end takes the last round.
        const int round = ends || Duration <= 0 ? std::max(Rounds - 1, 0) : FloorToInt(played / Duration);
        if (round != Round) {
            // Steps still running must finish and call Completed before Rewind makes them live
            // again. A frame that skips several rounds does this once. Rewind also zeroes Round,
            // so the new one is set after it.
            Show(Infinity);
            Rewind();
            Round = round;
        }
        Show(ends ? Infinity : played - static_cast<float>(round) * Duration);
        return ends;
    }

    void Show(float time) {
        if (Apply && IsLive()) Apply(Eased(Easing, Duration > 0 ? time / Duration : 1));
        for (const Step& step : Steps) {
            // Asked again for each step, because a callback may have ended this tween or its
            // target.
            if (IsLive() && step.Move->IsLive() && step.Move->Seek(time - step.Start)) step.Move->Finish();
        }
    }

    void Rewind() {
        Round = 0;
        for (const Step& step : Steps) {
            step.Move->IsOver = false;
            step.Move->Rewind();
        }
    }

    void Finish() {
        // Read before IsOver is set, so a tween that was killed during Seek does not complete.
        const bool wasLive = IsLive();
        IsOver = true;
        if (wasLive && Completed) Completed();
    }

    ObjectId Target;
    std::function<void(float)> Apply;
    std::function<void()> Begin, Completed;
    std::vector<Step> Steps;
    std::string Id;
    Ease Easing = Ease::OutQuad;
    float Duration = 0, Delay = 0, Elapsed = 0, LastStepStart = 0;
    int Rounds = 1, Round = 0;
    bool RealTime = false, IsOver = false;
};

std::vector<std::shared_ptr<Tween::State>>& Tween::Playing() {
    static std::vector<std::shared_ptr<State>> playing;
    return playing;
}

Tween Tween::Progress(const Object& target, float duration, std::function<void(float)> apply,
                      std::function<void()> begin) {
    Tween tween;
    tween._state = Playing().emplace_back(std::make_shared<State>(State{.Target = target.Id(),
                                                                        .Apply = std::move(apply),
                                                                        .Begin = std::move(begin),
                                                                        .Duration = std::max(0.f, duration)}));
    return tween;
}

Tween Tween::Sequence(const Object& target) {
    return Progress(target, 0, {});
}

Tween Tween::Insert(const Tween& step, bool joins) const {
    const auto sequence = _state.lock(), move = step._state.lock();
    if (!sequence || !move || move == sequence) return *this;
    // Blanked rather than erased, since UpdateAll may be walking the list by index when a callback
    // comes here. It drops empty slots when it is done.
    std::ranges::replace(Playing(), move, std::shared_ptr<State>());
    if (!joins) sequence->LastStepStart = sequence->Duration;
    sequence->Steps.push_back({move, sequence->LastStepStart});
    // Appending 0.3 s, an interval of 0.8 s and then 1 s starts the last at 1.1 and ends at 2.1;
    // joining 0.5 s also starts at 1.1 and leaves 2.1. The step's length is read here, so set its
    // delay and loops before adding it.
    sequence->Duration = std::max(sequence->Duration, sequence->LastStepStart + move->TotalLength());
    return *this;
}

Tween Tween::Append(const Tween& step) const {
    return Insert(step, false);
}

Tween Tween::Join(const Tween& step) const {
    return Insert(step, true);
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto state = _state.lock()) {
        state->LastStepStart = state->Duration;
        state->Duration += seconds;
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int rounds) const {
    if (const auto state = _state.lock()) state->Rounds = rounds < 0 ? Endless : std::max(rounds, 1);
    return *this;
}

// UpdateAll asks only the states in the list for their clock, so a step follows its sequence's
// clock instead.
Tween Tween::SetRealTime() const {
    if (const auto state = _state.lock()) state->RealTime = true;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (const auto state = _state.lock()) state->Id = std::move(id);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto state = _state.lock()) state->Completed = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsLive();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->IsOver = true;
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

int Tween::CountPlaying(std::string_view id) {
    return static_cast<int>(std::ranges::count_if(
        Playing(), [id](const auto& state) { return state && state->IsLive() && state->Id == id; }));
}

void Tween::UpdateAll() {
    auto& playing = Playing();
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // A copy, because a callback can grow the list and move its slots, or blank this one.
        const std::shared_ptr<State> state = playing[i];
        if (!state || !state->IsLive()) continue;
        try {
            state->Elapsed += state->RealTime ? Time::RealDelta() : Time::Delta();
            if (state->Seek(state->Elapsed)) state->Finish();
        } catch (...) {
            state->IsOver = true;
            Log::CurrentException("tween");
        }
    }
    std::erase_if(playing, [](const auto& state) { return !state || !state->IsLive(); });
}

}  // namespace engine
