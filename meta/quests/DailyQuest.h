#pragma once

#include "meta/quests/Quest.h"

namespace meta {

/// A quest that starts again every day.
class DailyQuest : public Quest {
public:
    /// A quest of the class that the stored record names; null for an unknown one.
    static std::shared_ptr<DailyQuest> Create(std::string_view className);

    void Reset() {
        // The counter first, because the new status makes the quests page save.
        _count = 0;
        SetStatus(QuestStatus::InProgress);
    }
};

}  // namespace meta
