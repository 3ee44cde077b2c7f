#pragma once

#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "tests/support/EngineTest.h"

/// A new account on a small catalogue of its own, so that the rules can be tested apart from the shipped numbers.
class AccountTest : public EngineTest {
protected:
    void SetUp() override;

    static meta::GearData& GearKind(std::string_view name) {
        return engine::Content::Load<meta::GearData>("test/" + std::string(name));
    }
    static meta::ResourceData& Material() { return engine::Content::Load<meta::ResourceData>("test/Sap"); }

    std::unique_ptr<meta::MetaPlayerAccount> account;
};
