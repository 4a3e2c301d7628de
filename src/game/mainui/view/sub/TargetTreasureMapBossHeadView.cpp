/*
 * Shows a boss head whose name sits where the level would be, with a line naming the faction that
 * leads in damage. That line is rebuilt by updateFirst both when setData brings a monster and when
 * the treasure-map manager reports a damage change. The listener is added and removed in matching
 * handlers, and without a manager the line stays without a faction.
 */
#include "game/mainui/view/sub/TargetTreasureMapBossHeadView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "game/camp/model/CampManager.h"
#include "game/treasureMap/model/TreasureMapManager.h"

namespace {
constexpr int64_t kLeaderText = 50013;
constexpr double kGap = 5;

TreasureMapManager* treasure() { return AppContext::current().modules().find<TreasureMapManager>(); }
} // namespace

void TargetTreasureMapBossHeadView::configUI() {
    TargetBossHeadView::configUI();
    mImgFirstBg = getWidget("imgFirstBg");
    mLabFirst = getWidget<engine::Label>("labFirst");
    // The name takes over the x of the level label, which is hidden but still serves as the anchor
    // in setData.
    mLabName->setPosition(mLabLv->getPositionX(), mLabName->getPositionY());
    mLabLv->setVisible(false);
}

void TargetTreasureMapBossHeadView::addAllGlobalEventHandler() {
    TargetBossHeadView::addAllGlobalEventHandler();
    if (TreasureMapManager* m = treasure()) {
        m->addEventListener<&TargetTreasureMapBossHeadView::onCampHurtChangeHandler>(
            TreasureMapManager::LocalEvent::CAMP_HURT_CHANGE, this);
    }
}

void TargetTreasureMapBossHeadView::removeAllGlobalEventHandler() {
    TargetBossHeadView::removeAllGlobalEventHandler();
    if (TreasureMapManager* m = treasure()) {
        m->removeEventListener<&TargetTreasureMapBossHeadView::onCampHurtChangeHandler>(
            TreasureMapManager::LocalEvent::CAMP_HURT_CHANGE, this);
    }
}

void TargetTreasureMapBossHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetBossHeadView::setData(vo);
    mLabName->setPosition(mLabLv->getPositionX(), mLabName->getPositionY());
    // The layout is brought up to date before the width is read, since the background is placed
    // from it: a name at x 100 and 80 wide puts it at 185.
    mLabName->adjustLayout();
    mImgFirstBg->setPosition(mLabName->getPositionX() + mLabName->getContentSize().width + kGap,
                             mImgFirstBg->getPositionY());
    updateFirst();
}

void TargetTreasureMapBossHeadView::updateFirst() {
    std::string line = LanguageUtil::getLanguage(kLeaderText) + "：";
    // Only a faction that has dealt damage leads; equal damages go to the lowest faction id
    // (the map's order). With none, no faction is named.
    if (TreasureMapManager* m = treasure()) {
        const auto& hurt = m->getBossCampHurtList();
        auto best = hurt.end();
        for (auto it = hurt.begin(); it != hurt.end(); ++it) {
            // The strict comparison keeps the earlier entry on a tie: with damages 300, 500, 500
            // for factions 1, 2, 3 the result is 2.
            if (it->second > 0 && (best == hurt.end() || it->second > best->second)) {
                best = it;
            }
        }
        if (best != hurt.end()) {
            line += AppContext::current().modules().get<CampManager>().getCampName(best->first);
        }
    }
    mLabFirst->setText(line);
}
