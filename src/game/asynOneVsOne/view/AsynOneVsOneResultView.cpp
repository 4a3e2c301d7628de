/*
 * Shows a won match as two sides built from the same widgets, the player on the left and the
 * opponent on the right. fill hands both to fillSide, whose own flag decides which direction of
 * change is displayed: gains for the player, losses for the opponent. configUI gives the right
 * side its fixed losing look, and onOpened plays an effect over the opponent's head, kept in
 * mHeadEffect until it is replaced or disposed of.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneResultView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/camp/model/CampConst.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/scene/URLManager.h"

namespace {

constexpr int64_t kAsynOneVsOneResultViewScoreCaption = 10301;
constexpr int64_t kAsynOneVsOneResultViewNoScore = 10671;
constexpr int64_t kHeadEffect = 8810;
constexpr const char* kLossArrow = "common2.Icon_42.png";

int64_t asynOneVsOneResultViewNum(const std::optional<int64_t>& v) { return v.value_or(0); }

// Looks widgets up inside the given side, so the names need to be unique only within it. Absent
// numbers count as 0 and an absent name as empty text.
void fillSide(engine::Widget& side, const AsynOneVsOneResultMemberInfoVo* m, bool own) {
    auto label = [&](std::string_view name) { return side.seek<engine::Label>(name); };
    auto arrow = side.seekByName("arrow");
    // A side without a member is blanked piece by piece, pictures and arrow included, so that
    // nothing of an earlier result remains.
    if (!m) {
        for (std::string_view name : {"labName", "labLv", "labScore", "labAdd", "labRank"}) {
            label(name)->setText("");
        }
        side.seek<engine::Picture>("imgCamp")->loadTexture("");
        side.seekByName("imgHead")->seek<engine::Picture>("imgHeadIcon")->loadTexture("");
        arrow->setVisible(false);
        return;
    }
    label("labName")->setText(m->getPlayerName().value_or(""));
    label("labLv")->setText(std::to_string(asynOneVsOneResultViewNum(m->getLevel())));
    side.seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(asynOneVsOneResultViewNum(m->getCampId())));
    const int64_t res = app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(asynOneVsOneResultViewNum(m->getHeadIcon()));
    side.seekByName("imgHead")->seek<engine::Picture>("imgHeadIcon")->loadTexture(URLManager::getHeadIconURL(res));
    const int64_t newScore = asynOneVsOneResultViewNum(m->getNewScore());
    const int64_t oldScore = asynOneVsOneResultViewNum(m->getOldScore());
    label("labScore")->setText(LanguageUtil::getLanguage(kAsynOneVsOneResultViewScoreCaption) + "：" + std::to_string(newScore));
    // The subtraction is turned round for the opponent so that a positive value is the expected
    // change on either side. The player going from 1000 to 1025 shows +25, the opponent going from
    // 1000 to 985 shows -15. A change the other way, or none, leaves the label empty.
    const int64_t scoreMove = own ? newScore - oldScore : oldScore - newScore;
    label("labAdd")->setText(scoreMove > 0 ? (own ? "+" : "-") + std::to_string(scoreMove) : "");
    const int64_t newRank = asynOneVsOneResultViewNum(m->getNewRank());
    label("labRank")->setText(std::to_string(newRank));
    // Ranks improve downwards: the player moving from 20 to 17 gains 3 places, and the opponent
    // moving from 17 to 20 loses 3. Both show the arrow with a 3.
    const int64_t places = own ? asynOneVsOneResultViewNum(m->getOldRank()) - newRank : newRank - asynOneVsOneResultViewNum(m->getOldRank());
    arrow->setVisible(places > 0);
    if (places > 0) {
        arrow->seek<engine::Label>("labNum")->setText(std::to_string(places));
    }
}

} // namespace

void AsynOneVsOneResultView::configUI() {
    AsynOneVsOneResultBase::configUI();
    auto right = getWidget("rightItem");
    right->seekByName("imgHead")->seek<engine::Picture>("imgHeadIcon")->setGrey(true);
    // The arrow picture is replaced on this side only, as here it stands for lost places; the
    // lookup is checked before use.
    if (auto arrow = right->seek<engine::Picture>("arrow")) {
        arrow->loadTexture(kLossArrow);
    }
    getWidget<engine::Label>("wtNoScore")->setText(LanguageUtil::getLanguage(kAsynOneVsOneResultViewNoScore));
}

void AsynOneVsOneResultView::fill(const AsynOneVsOneResultVo& result) {
    fillSide(*getWidget("leftItem"), ownOf(result), true);
    fillSide(*getWidget("rightItem"), opponentOf(result), false);
    getWidget("wtNoScore")->setVisible(result.isSeasonOut);
}

void AsynOneVsOneResultView::onOpened() {
    // Disposes of the effect of an earlier opening before mHeadEffect is overwritten, otherwise
    // two could lie over the same head.
    UIEffectManager::disposeIfLive(mHeadEffect);
    auto head = getWidget("rightItem")->seekByName("imgHead");
    mHeadEffect = app().modules().get<UIEffectManager>().play(kHeadEffect, head);
    if (mHeadEffect) {
        // Half the head's size in both directions puts the effect at its centre.
        mHeadEffect->setPosition({head->getSize().width / 2, head->getSize().height / 2});
        mHeadEffect->setOrder(999);
    }
}

void AsynOneVsOneResultView::disposeEffects() { UIEffectManager::disposeIfLive(mHeadEffect); }
