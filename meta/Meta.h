#pragma once

#include "meta/menu/MetaScreenType.h"
#include "toolkit/services/Singleton.h"

namespace game {
class Game;
}

namespace toolkit {
class UIPopup;
}

namespace meta {

class MetaPlayerAccount;

/// Owns the account, the menu and the run that was started from it. It lives until the application ends.
class Meta : public toolkit::Singleton<Meta> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"META", true};

    MetaPlayerAccount& PlayerAccount() const;
    toolkit::UIPopup& Spinner() const;
    void Show(MetaScreenType page);

    engine::Event<game::Game&> GameSessionEnded;
};

}  // namespace meta
