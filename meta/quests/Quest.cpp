/*
 * Carries a quest from progress through completion to payment. Advance raises the counter,
 * CheckStatusComplete compares it with the target, and SetStatus switches the listening on or off
 * before it tells its own listeners.
 */
#include "meta/quests/Quest.h"

#include "meta/account/MetaPlayerAccount.h"

namespace meta {

// Sets the state without raising StatusChanged or listening; Register has to be called for that.
void Quest::Restore(MetaPlayerAccount& account, std::string dataId, QuestStatus status, int count) {
    _account = account;
    _dataId = std::move(dataId);
    _status = status;
    _count = count;
}

QuestData* Quest::Data() const {
    QuestData* data = QuestData::GetById(_dataId);
    return data && Fits(*data) ? data : nullptr;
}

void Quest::SetStatus(QuestStatus status) {
    if (status < QuestStatus::InProgress || status > QuestStatus::Claimed) throw std::out_of_range("value");
    if (std::exchange(_status, status) == status) return;
    status == QuestStatus::InProgress ? Register() : Unregister();
    StatusChanged.Raise(*this);
}

void Quest::Register() {
    // Data is tested first, so a quest without it is not marked as registered.
    if (Data() && !std::exchange(_isRegistered, true)) OnRegister();
}

void Quest::Unregister() {
    if (std::exchange(_isRegistered, false)) OnUnregister();
}

void Quest::Advance(int amount) {
    if (amount <= 0) return;
    // Added as double, because an int sum could overflow near the maximum.
    _count = engine::ToInt(static_cast<double>(_count) + amount);
    CheckStatusComplete();
}

void Quest::CheckStatusComplete() {
    if (_status == QuestStatus::InProgress && IsComplete()) SetStatus(QuestStatus::Complete);
}

void Quest::Claim() {
    const QuestData* data = Data();
    // The status becomes Claimed below, so a second call ends here.
    if (_status != QuestStatus::Complete || !data) return;
    _account->AddExp(data->RewardExp());
    _account->AddEnergy(data->RewardEnergy());
    _account->AddGold(data->RewardGold());
    _account->AddGem(data->RewardGem());
    for (const Resource& material : data->RewardResources()) {
        if (material.Data()) _account->AddResource(*material.Data(), material.Amount());
    }
    for (const Gear& gear : data->RewardGears()) _account->AddGear(gear);
    SetStatus(QuestStatus::Claimed);
}

}  // namespace meta
