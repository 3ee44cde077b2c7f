/*
 * Keeps three small values in the engine's settings: the new-player flag, the chapters whose
 * tutorial is done, and the selected chapter. The tutorials are a JSON list of chapter indexes,
 * read into a set, changed and written back whole. Chapter indexes are clamped to the catalogue
 * both when written and when read, so a stored index survives a catalogue that has become shorter.
 */
#include "engine/core/Log.h"
#include "engine/host/Settings.h"
#include "meta/Meta.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

using namespace engine;

namespace {

constexpr const char* IsNewKey = "IsNewPlayerAccount";
constexpr const char* TutorialsKey = "GameTutorialsDone";
constexpr const char* ChapterKey = "ChapterSelected";
constexpr const char* NoTutorials = "[]";

int ClampedChapter(int index) {
    // With 10 chapters, 12 becomes 9 and -3 becomes 0. The cast comes before the subtraction, so
    // an empty catalogue gives -1 there, and 0 in the end.
    return std::max(0, std::min(index, static_cast<int>(MetaData::Instance().GameChapters().size()) - 1));
}

}  // namespace

bool Meta::IsNewPlayerAccount() {
    // A missing key reads as 1, so a first launch counts as new.
    return Settings::GetInt(IsNewKey, 1) == 1;
}

void Meta::SetIsNewPlayerAccount(bool isNew) {
    Settings::SetInt(IsNewKey, isNew);
}

std::string Meta::GameTutorialsDone() const {
    return Settings::GetString(TutorialsKey, NoTutorials);
}

void Meta::SetGameTutorialsDone(std::string json) {
    Settings::SetString(TutorialsKey, std::move(json));
}

std::set<int> Meta::GetGameTutorialsDone() {
    const std::string text = GameTutorialsDone();
    Value stored;
    try {
        stored = Value::Parse(text);
    } catch (const ValueError&) {
        Log::Error("GameTutorialsDone incorrect format, it's now fixed and shouldn't happen again\n{0}", text);
        // Replaces the unreadable text; the value stays null, and the caller gets an empty set.
        SetGameTutorialsDone(NoTutorials);
    }
    if (stored.IsNull()) return {};

    try {
        std::set<int> chapters;
        for (const Value& chapter : stored.AsList()) chapters.insert(chapter.AsInt());
        return chapters;
    } catch (const ValueError&) {
        // Here the text was valid JSON but not a list of integers. It is logged and left in the
        // settings.
        Log::CurrentException(TutorialsKey);
        return {};
    }
}

bool Meta::IsGameTutorialDone(int chapterIndex) {
    return GetGameTutorialsDone().contains(chapterIndex < 0 ? ChapterSelected() : chapterIndex);
}

void Meta::SetGameTutorialDone(int chapterIndex) {
    std::set<int> chapters = GetGameTutorialsDone();
    // A chapter already in the set needs no write.
    if (!chapters.insert(chapterIndex < 0 ? ChapterSelected() : chapterIndex).second) return;
    SetGameTutorialsDone(Value(Value::List(chapters.begin(), chapters.end())).ToJson());
}

int Meta::ChapterSelected() const {
    return ClampedChapter(Settings::GetInt(ChapterKey));
}

void Meta::SetChapterSelected(int chapterIndex) {
    Settings::SetInt(ChapterKey, ClampedChapter(chapterIndex));
}

}  // namespace meta
