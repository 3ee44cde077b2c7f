/*
 * Loads the catalogue's meta data with one mistake at a time written over a valid base, and
 * expects an error whose text points to the remedy.
 */
#include "meta/catalogue/MetaData.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace meta;

namespace {

using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, WhatWouldFailSilentlyInTheMenuIsRefused) {
    Content::Define("test/frail", R"({"base": "catalogue/gear/azure-elytra", "_unlockedStats": [{}, {}, {}, {}, {}]})");
    Content::Define("test/stick", R"({"base": "catalogue/gear/rhino-horn", "_type": "Weapon"})");
    Content::Define("test/locked", R"({"base": "catalogue/chests/bark-chest", "_costs": [{"CurrencyId": "Key1"}]})");
    ExpectError("a WeaponData");
    ExpectError("add it to _gearDatas");
    for (const auto& [members, remedy] : {
             // Naming the pair here fixes the element type for the rows below, which are bare
             // braces.
             std::pair{R"("_gearDatas": ["test/frail", "test/stick"])", "a MaxHPAdd"},
             {R"("_defaultHornData": "catalogue/gear/daisy-ruff")", "the default Horn"},
             {R"("_dailyRewards": [{"Rewards": [{"GemCount": 1}]}])", "31 days"},
             {R"("_dailyRewards": [{"Rewards": [{"GemCount": 1, "GoldCount": 1}]}])", "day 1"},
             {R"("_chestDatas": ["test/locked"])", "only for Gold"},
         }) {
        ExpectError(remedy);
        // In the format string doubled braces print as one, so `{{{}}}` wraps the row's members in
        // an object of their own.
        Load<MetaData>(fmt::format(R"({{"base": "services/meta-data", "MetaData": {{{}}}}})", members));
    }
}

}  // namespace
