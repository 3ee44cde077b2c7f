/*
 * Plays each subject under a row of seeds and prints averages where a subject had several trials.
 * Folders are first replaced by the ids of the rooms in them. Both the listing and the trials go
 * through RunCode as processes of their own, so what they find out comes back through
 * SharedWithChildren. A trial that fails leaves the others to run, and shows in the result.
 */
#include "tools/drive/autoplay/Series.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/assets/Content.h"
#include "game/run/Bundles.h"
#include "tools/drive/script/Player.h"
#include "tools/drive/script/SharedWithChildren.h"
#include "tools/drive/script/Step.h"

using namespace engine;

namespace drive {

namespace {

using Outcome = AutoplayResult::OutcomeType;

/// What the trials of one subject add up to. Each is a process of its own.
struct Tally {
    int Trials = 0, Wins = 0;
    float Room = 0, FightSeconds = 0, Damage = 0;
};

std::vector<std::string> ListRooms(const std::string& folder, const RunOptions& run,
                                   const Application::Options& application) {
    SharedWithChildren<std::array<char, 1 << 16>> text;
    const auto list = [&](Player& player) {
        // The bundle is named by the first two parts of the folder: "chapters/desert/rooms/" loads
        // "chapters/desert".
        const auto request =
            game::Bundles::Instance().LoadAsync(folder.substr(0, folder.find('/', folder.find('/') + 1)));
        player.RunUntil([&] { return request->IsDone; }, Infinity);
        std::string ids;
        for (const std::string& id : Content::List(folder)) ids += id + " ";
        // copy adds no terminator and stops one short of the end, so the reader relies on a zero
        // that the buffer already holds.
        ids.copy(text->data(), text->size() - 1);
    };
    RunCode(list, run, application, {});

    std::vector<std::string> rooms;
    std::istringstream words(text->data());
    for (std::string id; words >> id;) rooms.push_back(id);
    // Thrown in the parent while subjects are still being gathered, so it ends the series before
    // any trial starts.
    if (rooms.empty()) throw Failure(fmt::format("there are no rooms in {}", folder));
    return rooms;
}

void PlayTrial(Player& player, const Series& series, const std::string& subject, std::uint64_t seed, Tally& tally) {
    Trial trial = series.Trial;
    trial.Subject = subject;
    AutoplayOptions options = series.Autoplay;
    options.PictureName = fmt::format("{}-{}", subject.substr(subject.rfind('/') + 1), seed);
    if (trial.IsOneRoom()) options.Rooms = 1;

    trial.Start(player);
    AutoplayResult result = Autoplay(player, options);
    // One room is counted under the number whose strength it has, in place of the number that
    // Autoplay reports.
    if (trial.IsOneRoom()) result.Room = trial.PlayedRoomNumber();
    fmt::print("seed {:<3} {}\n", seed, result.ToString());
    ++tally.Trials;
    tally.Wins += result.Outcome == Outcome::Victory || result.Outcome == Outcome::Cleared;
    tally.Room += static_cast<float>(result.Room);
    tally.FightSeconds += result.FightSeconds;
    tally.Damage += static_cast<float>(result.Damage);
    // Comes after the tally, so a stuck trial still counts in the averages.
    if (result.Outcome == Outcome::Stuck) throw Failure("a room did not end");
}

}  // namespace

bool RunSeries(const Series& series, const RunOptions& run, const Application::Options& application,
               const std::filesystem::path& pictureFolder) {
    std::vector<std::string> subjects;
    for (const std::string& subject : series.Subjects) {
        const auto more = subject.ends_with('/') ? ListRooms(subject, run, application) : std::vector{subject};
        subjects.insert(subjects.end(), more.begin(), more.end());
    }

    bool passed = true;
    for (const std::string& subject : subjects) {
        SharedWithChildren<Tally> tally;
        // Seed 5 with three seeds plays 5, 6 and 7.
        for (Application::Options options = application; options.Seed < application.Seed + series.Seeds;
             ++options.Seed) {
            const auto play = [&](Player& player) { PlayTrial(player, series, subject, options.Seed, *tally); };
            // &= does not short-circuit, so one failure is remembered while the rest still play.
            passed &= RunCode(play, run, options, pictureFolder);
        }
        // Trials that threw before the tally are not in it, so this also keeps the count below
        // from being zero.
        if (tally->Trials < 2) continue;
        const auto count = static_cast<float>(tally->Trials);
        fmt::print("= {}: won {} of {}; on average room {:.1f}, fighting {:.0f} s, damage {:.0f}\n", subject,
                   tally->Wins, tally->Trials, tally->Room / count, tally->FightSeconds / count, tally->Damage / count);
    }
    return passed;
}

}  // namespace drive
