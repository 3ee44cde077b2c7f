#pragma once

#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "tests/support/EngineTest.h"

/// The shipped menu, and the runs that start from it.
class MenuTest : public EngineTest {
protected:
    /// Stores the account of a player who is past both tutorials and today's reward. `changes` replace its members.
    void StoreAccount(std::string_view changes = "{}");
    /// Loads the menu's scene and waits until it has settled.
    void OpenMenu();

    static meta::Meta& Menu() { return meta::Meta::Instance(); }
    static meta::MetaPlayerAccount& Account() { return Menu().PlayerAccount(); }
    /// A node of the menu. Each name of the path lies anywhere below the one before.
    static engine::Node& Find(std::string_view path);
    static bool IsOpen(std::string_view popup) { return Find(popup).Find("Content")->IsActiveInHierarchy(); }
    /// Does nothing when the button cannot be used.
    static void Click(std::string_view path);

    /// Presses the play button and waits until the start room has begun.
    void StartRun();
    /// Leaves the room, cleared or not, and waits until the next has begun.
    void EnterNextRoom();
    void ClearRoom();
    /// Books and ends the run as the pause popup does, and waits for the menu.
    void QuitRun();
};
