/*
 * Stores an account at level 6, alters the settings file with one SQL statement per case, then
 * opens the menu and plays a run. Afterwards the record is either still under its own key and
 * loaded, or set aside with its text intact while a level 1 account takes its place. The parameter
 * table picks the outcome and the error to expect.
 */
#include "engine/host/Settings.h"
#include "tests/meta/menu/MenuTest.h"
#include "tests/support/SettingsFileEdit.h"

using namespace engine;
using namespace meta;

namespace {

/// What an outside tool, or a hand, may leave in settings.db.
struct StoredState {
    const char* name;
    const char* sql;
    /// Where the stored account is afterwards. Kept aside, it holds the text that was stored, or this one.
    const char* keptAs;
    // Null where the edit leaves the record itself alone. The integer cases replace the record and
    // give its digits: 1099511627776 is 2^40, too large for 32 bits, so a narrowed read would
    // show.
    const char* keptText;
    const char* error;

    friend void PrintTo(const StoredState& state, std::ostream* out) { *out << state.name; }
};

class StoredAccountTest : public MenuTest, public testing::WithParamInterface<StoredState> {};

TEST_P(StoredAccountTest, TheStoredAccountIsLoadedOrKeptWholeAndTheGamePlays) {
    const StoredState& state = GetParam();
    StoreAccount(R"({"_level": 6, "_gold": 4321})");
    RunFrames();
    const std::string stored = Settings::GetString(MetaPlayerAccount::SaveKey);
    EditSettingsFile(DataFolder(), state.sql);
    if (state.error) ExpectError(state.error);

    OpenMenu();
    StartRun();
    QuitRun();

    // Reopens the file so that the checks rest on what was saved, not on the session that played.
    Settings::Close();
    Settings::Open(DataFolder());
    const std::string kept = Settings::GetString(state.keptAs);
    // Compares the text, as two char pointers would compare addresses.
    if (std::string_view(state.keptAs) == MetaPlayerAccount::SaveKey) {
        // The comma rules out a level such as 60.
        EXPECT_THAT(kept, testing::HasSubstr(R"("_level":6,)"));
        EXPECT_FALSE(Settings::HasKey(MetaPlayerAccount::UnreadableKey));
    } else {
        EXPECT_EQ(kept, state.keptText ? state.keptText : stored);
        EXPECT_EQ(Account().Level(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StoredAccountTest,
    testing::Values(StoredState{"FlagAsText", "UPDATE settings SET value = '0' WHERE key = 'IsNewPlayerAccount'",
                                "Account", nullptr, nullptr},
                    StoredState{"FlagDeleted", "DELETE FROM settings WHERE key = 'IsNewPlayerAccount'",
                                "Account.Unreadable", nullptr, "was never loaded"},
                    StoredState{"FlagNull", "UPDATE settings SET value = NULL WHERE key = 'IsNewPlayerAccount'",
                                "Account.Unreadable", nullptr, "was never loaded"},
                    StoredState{"RecordAsInteger", "UPDATE settings SET value = 7 WHERE key = 'Account'",
                                "Account.Unreadable", "7", "cannot be read"},
                    StoredState{"RecordAsLargeInteger",
                                "UPDATE settings SET value = 1099511627776 WHERE key = 'Account'", "Account.Unreadable",
                                "1099511627776", "cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
