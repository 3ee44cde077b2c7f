#pragma once

#include <string_view>

namespace game {
class Game;
}

/// The usage events of tutorials and runs. Chapters are given by index and reported from 1.
namespace meta::MetaAnalytics {

void TutorialStart(const char* tutorialId);
void TutorialStep(const char* tutorialId, int step);
void TutorialComplete(const char* tutorialId);

void GameStart(int chapterIndex);
void LevelComplete(int chapterIndex, std::string_view chapterName, int roomNumber);
void KO(int chapterIndex, int roomNumber);
void GameOver(int chapterIndex, const game::Game& game, bool isPauseScreen);

void FirstInteraction(float benchmarkFPS, bool isFirstTime);

}  // namespace meta::MetaAnalytics
