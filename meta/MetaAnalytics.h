#pragma once

#include <string>
#include <string_view>

namespace game {
class Game;
}

/// The usage events of tutorials, runs and upgrades. Chapters are given by index and reported from 1.
namespace meta::MetaAnalytics {

void TutorialStart(const char* tutorialId);
void TutorialStep(const char* tutorialId, int step);
void TutorialComplete(const char* tutorialId);

void GameStart(int chapterIndex);
void LevelComplete(int chapterIndex, std::string_view chapterName, int roomNumber);
void KO(int chapterIndex, int roomNumber);
void GameOver(int chapterIndex, const game::Game& game, bool isPauseScreen);

void GearUpgrade(const std::string& dataId, int fromLevel);
void TalentUpgrade(int upgradeCount);

void FirstInteraction(float benchmarkFPS, bool isFirstTime);

}  // namespace meta::MetaAnalytics
