#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Input.h"
#include "game/run/Game.h"
#include "tests/support/ActionTest.h"

/// The shipped hero in a room, under the run's interface with its HUD shown.
class ScreenTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        UI().SetHUDIsDisplayed(true);
        SpawnHero();
        RunFor(0.3);
    }

    static game::GameUI& UI() { return game::GameUI::Instance(); }
    static game::Game& TheRun() { return game::Game::Instance(); }

    /// A part of the interface. Each name of the path is a child of the one before, or else anywhere below it.
    template <class T = engine::Node>
    static T& Part(std::string_view path, engine::Node& root = UI().GetNode()) {
        const std::size_t slash = path.find('/');
        engine::Node* node = root.Find(path.substr(0, slash));
        if (!node) node = root.FindDescendant(path.substr(0, slash));
        if (!node) throw std::logic_error(fmt::format("{} has no {}", root.Path(), path));
        if (slash != path.npos) return Part<T>(path.substr(slash + 1), *node);
        return *engine::Ref<T>(engine::Content::Select<T>(node));
    }
    static const std::string& TextOf(std::string_view path) { return Part<engine::Label>(path).Text(); }
    static bool IsShown(std::string_view path) { return Part(path).IsActiveInHierarchy(); }

    /// Touches it so many times in a row, and waits for any popup to come or go.
    void Tap(std::string_view path, int times = 1, int framesApart = 0) {
        const engine::Vec2 point(Part<engine::RectTransform>(path).WorldCenter());
        for (int i = 0; i < times; ++i) {
            engine::Input::Press(0, point);
            engine::Input::Release(0, point);
            RunFrames(framesApart);
        }
        RunFor(0.5);
    }
};
