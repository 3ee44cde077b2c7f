/*
 * Turns two script steps into runs: one describes a trial and starts it, the other has the
 * autoplayer play and judges how it went. Both read their words in a fixed order, close the step
 * with End, and only then act, so the options are complete before play begins.
 */
#include "tools/drive/autoplay/AutoplayCommands.h"

#include <fmt/core.h>

#include "engine/core/Names.h"
#include "tools/drive/autoplay/Autoplay.h"
#include "tools/drive/autoplay/Trial.h"
#include "tools/drive/script/Commands.h"
#include "tools/drive/script/Step.h"

using namespace engine;

namespace drive {

void TrialCommand(Step& step, Player& player) {
    Trial trial{.Subject = step.Word()};
    trial.HasTutorial = step.Accept("tutorial");
    trial.UsesOtherCamera = step.Accept("other-camera");
    if (step.Accept("gear")) trial.GearLevel = RoundToInt(step.Number());
    // The number is rounded and then clamped, since the cast itself checks no range: -1 gives the
    // first rarity, and one too large the last.
    if (step.Accept("rarity"))
        trial.Rarity = static_cast<meta::Rarity>(std::clamp(RoundToInt(step.Number()), 0, meta::RarityCount - 1));
    if (step.Accept("talents")) trial.Talents = RoundToInt(step.Number());
    step.End();
    trial.Start(player);
}

void AutoplayCommand(Step& step, Player& player) {
    using Outcome = AutoplayResult::OutcomeType;
    AutoplayOptions options{.IsIdle = step.Accept("idle")};
    std::optional<Outcome> expected;
    if (step.Accept("rooms")) {
        options.Rooms = RoundToInt(step.Number());
        expected = Outcome::Cleared;
    } else if (step.Accept("until")) {
        options.Until = ReadCondition(step, player);
        expected = Outcome::Cleared;
    } else if (step.Accept("to-victory")) {
        expected = Outcome::Victory;
    } else if (step.Accept("to-defeat")) {
        expected = Outcome::Defeat;
    }
    step.End();

    const AutoplayResult result = Autoplay(player, options);
    fmt::print("{}\n", result.ToString());
    // Stuck fails in every case. With nothing expected, value_or compares the outcome with itself,
    // so even a Defeat passes.
    if (result.Outcome == Outcome::Stuck || result.Outcome != expected.value_or(result.Outcome)) {
        throw Failure(fmt::format("the outcome was: {}", ToLower(EnumName(result.Outcome))));
    }
}

}  // namespace drive
