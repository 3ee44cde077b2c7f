#pragma once

#include "engine/core/Event.h"
#include "meta/quests/QuestData.h"

namespace meta {

class MetaPlayerAccount;

enum class QuestStatus { InProgress, Complete, Claimed };

/// A goal of one account, which counts something by listening to its event. It never saves the account.
class Quest : public engine::Object {
public:
    const std::string& DataId() const { return _dataId; }
    /// Null for a stored quest whose data is gone or of another kind: skip it.
    QuestData* Data() const;
    int Count() const { return _count; }

    QuestStatus Status() const { return _status; }
    /// Only a quest in progress listens.
    void SetStatus(QuestStatus status);
    QuestStatus DebugStatus() const { return _status; }
    void SetDebugStatus(QuestStatus status) { SetStatus(status); }

    void Register();
    void Unregister();
    void CheckStatusComplete();
    /// Pays a complete quest, once.
    void Claim();
    /// Shows the page where the quest makes progress.
    virtual void Go() = 0;

    /// The names of its class and its counter in the stored record.
    struct StoredNames {
        std::string_view Class, Counter;
    };
    virtual StoredNames Names() const = 0;
    /// For the account, which hands each of its quests its stored or its first state.
    void Restore(MetaPlayerAccount& account, std::string dataId, QuestStatus status = QuestStatus::InProgress,
                 int count = 0);

    engine::Event<Quest&> StatusChanged;

protected:
    virtual bool Fits(const QuestData& data) const = 0;
    virtual void OnRegister() = 0;
    virtual void OnUnregister() = 0;
    bool IsComplete() const { return Data() && _count >= Data()->Target(); }
    /// Does nothing for an amount below 1.
    void Advance(int amount);
    MetaPlayerAccount& Account() const { return *_account; }

    int _count = 0;

private:
    engine::Ref<MetaPlayerAccount> _account;
    std::string _dataId;
    QuestStatus _status = QuestStatus::InProgress;
    bool _isRegistered = false;
};

}  // namespace meta
