/*
 * Prepares a small, fixed set of game data and a fresh account before each test of the account
 * rules. The gear, resource, talent and chest are defined first, then the list that refers to them
 * by id, and the account last.
 */
#include "tests/meta/account/AccountTest.h"

using namespace engine;
using namespace meta;

void AccountTest::SetUp() {
    EngineTest::SetUp();
    // Abstract, so that the pictures and templates which the rules never touch can be left out.
    const auto define = [](const std::string& id, std::string_view members) {
        // Doubled braces come out as single ones, so the members land inside one JSON object.
        Content::Define(id, fmt::format(R"({{"abstract": true, {}}})", members));
    };
    define("test/Gun", R"("type": "GearData", "_type": "Weapon", "_unlockedStats": [
        {"BaseStats": {"AttackPowerAdd": 40, "CriticalHitRateAdd": 0.1}, "StatsBonusPerLevel": {"AttackPowerAdd": 3, "MaxHPAdd": 2}},
        {}, {}, {}, {}])");
    define("test/Horn", R"("type": "GearData", "_type": "Horn")");
    define("test/Shell", R"("type": "GearData", "_type": "Elytra")");
    define("test/Sap", R"("type": "ResourceData", "_gearUpgradeType": "Weapon")");
    define("test/Tough", R"("type": "TalentData", "_passive": {"_levelInfos": [{}, {}]})");
    define(
        "test/Box",
        R"("type": "ChestData", "_gearDropRates": [3, 1, 0, 0, 0], "_costs": [{"Quantity": 500, "CurrencyId": "Gold"}])");
    // The ids must match those defined above. The talent appears twice in the upgrade order,
    // matching its two levels.
    define("Prefabs/[META-DATA]", R"("MetaData": {
        "_gearDatas": ["test/Gun", "test/Horn", "test/Shell"], "_resourceDatas": ["test/Sap"],
        "_defaultWeaponData": "test/Gun", "_defaultHornData": "test/Horn", "_defaultWingsData": "test/Shell",
        "_talentDatas": ["test/Tough"], "_talentDatasUpgradeOrder": ["test/Tough", "test/Tough"]})");

    account = std::make_unique<MetaPlayerAccount>();
    account->Reset();
}
