/*
 * Enters the classes of the meta game in the engine's type registry, with one `Types::Add` call
 * for each class. They range from the backend, the account and the catalogue's data to the
 * screens, popups and thumbnails of the menu. The one function here takes no arguments, answers
 * nothing and branches nowhere, so its whole effect lies in the state that `Types` keeps. What a
 * class offers to content is stated by the class itself, as the account does in its `Describe`;
 * this list only decides which classes take part.
 */
#include "meta/RegisterTypes.h"

#include "engine/types/Type.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/backend/Backend.h"
#include "meta/catalogue/MetaData.h"
#include "meta/items/GearData.h"
#include "meta/items/ResourceData.h"
#include "meta/items/WeaponData.h"
#include "meta/menu/MetaDebugPanel.h"
#include "meta/menu/MetaScreen.h"
#include "meta/menu/daily/MetaDailyRewardsPopup.h"
#include "meta/menu/daily/UIDailyReward.h"
#include "meta/menu/equipment/MetaEquipmentScreen.h"
#include "meta/menu/equipment/UIDragRotate.h"
#include "meta/menu/frame/HorizontalScrollSnapFix.h"
#include "meta/menu/frame/LevelUpPopup.h"
#include "meta/menu/frame/MetaHUD.h"
#include "meta/menu/frame/MetaLoadingScreen.h"
#include "meta/menu/frame/MetaPaginationIndicator.h"
#include "meta/menu/frame/UIDragShield.h"
#include "meta/menu/frame/UITodoMarker.h"
#include "meta/menu/quests/MetaQuestsScreen.h"
#include "meta/menu/quests/UIQuest.h"
#include "meta/menu/shop/MetaShopOffer.h"
#include "meta/menu/shop/MetaShopScreen.h"
#include "meta/menu/shop/UIChest.h"
#include "meta/menu/shop/UIChestOpeningPopup.h"
#include "meta/menu/talents/MetaTalentScreen.h"
#include "meta/menu/talents/UITalent.h"
#include "meta/menu/thumbnails/UICurrency.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "meta/menu/thumbnails/UIResource.h"
#include "meta/menu/tutorial/MetaTutorialScreen.h"
#include "meta/menu/tutorial/MetaTutorialStep.h"
#include "meta/menu/world/MetaAllChaptersCompletedPopup.h"
#include "meta/menu/world/MetaChapter.h"
#include "meta/menu/world/MetaChapterProgress.h"
#include "meta/menu/world/MetaChapterProgressPopup.h"
#include "meta/menu/world/MetaChapterProgressStep.h"
#include "meta/menu/world/MetaWorldScreen.h"
#include "meta/quests/QuestDataKinds.h"
#include "meta/rewards/ChestData.h"
#include "meta/startup/AspectRatioFitterFix.h"
#include "meta/startup/StartUp.h"
#include "meta/startup/UIScreenSafeLayout.h"
#include "meta/startup/VersionInfos.h"
#include "meta/talents/TalentData.h"

namespace meta {

using engine::Types;

void RegisterTypes() {
    Types::Add<Backend>();
    // The account is listed because one may stand in content: `Describe` binds its "record" field,
    // and `OnLoaded` then reads that value by the same path as a stored account.
    Types::Add<MetaPlayerAccount>();
    Types::Add<MetaData>();
    // Only the data classes are listed. The player's own `Gear`, `Resource` and `Talent` objects
    // are built by the account while it reads its record, and name their data by "_dataId".
    Types::Add<GearData>();
    Types::Add<WeaponData>();
    Types::Add<ResourceData>();
    Types::Add<TalentData>();
    Types::Add<ChestData>();
    Types::Add<UIGear>();
    Types::Add<UIResource>();
    Types::Add<UICurrency>();
    Types::Add<MetaChapter>();
    // These five share the header QuestDataKinds.h, so a kind added there brings no new include
    // but still needs its own line here. The quests in progress are made by `DailyQuest::Create`
    // from the "class" text of the record.
    Types::Add<FinishRoomsQuestData>();
    Types::Add<MergeGearQuestData>();
    Types::Add<UpgradeGearQuestData>();
    Types::Add<UpgradeTalentQuestData>();
    Types::Add<WatchAdsQuestData>();
    Types::Add<MetaScreen>();
    Types::Add<UITodoMarker>();
    Types::Add<UIDragShield>();
    Types::Add<MetaEquipmentScreen>();
    Types::Add<UIDragRotate>();
    Types::Add<MetaShopScreen>();
    Types::Add<UIChest>();
    Types::Add<UIChestOpeningPopup>();
    Types::Add<MetaShopOffer>();
    Types::Add<MetaTalentScreen>();
    Types::Add<UITalent>();
    Types::Add<MetaQuestsScreen>();
    Types::Add<UIQuest>();
    Types::Add<Meta>();
    Types::Add<MetaDebugPanel>();
    Types::Add<AspectRatioFitterFix>();
    Types::Add<StartUp>();
    Types::Add<UIScreenSafeLayout>();
    Types::Add<VersionInfos>();
    Types::Add<MetaHUD>();
    Types::Add<MetaPaginationIndicator>();
    Types::Add<MetaLoadingScreen>();
    Types::Add<HorizontalScrollSnapFix>();
    Types::Add<LevelUpPopup>();
    Types::Add<MetaTutorialScreen>();
    Types::Add<MetaTutorialStep>();
    Types::Add<MetaDailyRewardsPopup>();
    Types::Add<UIDailyReward>();
    Types::Add<MetaAllChaptersCompletedPopup>();
    Types::Add<MetaChapterProgress>();
    Types::Add<MetaChapterProgressPopup>();
    Types::Add<MetaChapterProgressStep>();
    Types::Add<MetaWorldScreen>();
}

}  // namespace meta
