/*
 * Fills the lose window with the player's own result and links its guide entries to what they
 * open. configUI and bindAllEvents set up texts, icons and clicks once, while fill writes rank and
 * score for a given result and lays them out from left to right, each position depending on the
 * measured width of what stands before it. active puts an effect on the recommended entry, and
 * mMark holds that effect so that active and disposeEffects can remove it. A click goes through
 * onEntry, which closes the window first and then either opens the guide or leaves the arena.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneResultFailView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "core/utils/DynTable.h"
#include "game/effect/UIEffectManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/scene/URLManager.h"

namespace {

constexpr int64_t kScoreCaption = 10301;
constexpr int64_t kRankCaption = 20029;
constexpr int64_t kDescription = 10668;
constexpr int64_t kAsynOneVsOneResultFailViewNoScore = 10671;
constexpr int64_t kPrompt = 10669;
constexpr int64_t kMarkEffect = 2222;

int64_t asynOneVsOneResultFailViewNum(const std::optional<int64_t>& v) { return v.value_or(0); }

// Right edge of a label whose x position is its left side: x 100 and width 80 give 180.
double endOf(const engine::Label& label) { return label.getPositionX() + label.getContentSize().width; }

} // namespace

void AsynOneVsOneResultFailView::configUI() {
    AsynOneVsOneResultBase::configUI();
    getWidget<engine::Label>("wt1")->setText(LanguageUtil::getLanguage(kDescription));
    getWidget<engine::Label>("wtNoScore")->setText(LanguageUtil::getLanguage(kAsynOneVsOneResultFailViewNoScore));
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kPrompt));
    for (int id = 1; id <= kEntries; ++id) {
        // Widget names and icon names share the same 1-based id, which onEntry later passes on as
        // the tab to open.
        auto entry = getWidget<engine::Picture>("funItem_" + std::to_string(id));
        entry->loadTexture(URLManager::getFailBtnIcon(std::to_string(id)));
        // Must follow loadTexture, since the size is taken from the loaded image.
        entry->sizeToImage();
    }
}

void AsynOneVsOneResultFailView::bindAllEvents() {
    AsynOneVsOneResultBase::bindAllEvents();
    for (int id = 1; id <= kEntries; ++id) {
        // The id is captured by value, so each handler keeps the number of its own entry after the
        // loop has moved on.
        bindEvent(getWidget("funItem_" + std::to_string(id)), engine::WidgetEvents::Clicked,
                  [this, id](const engine::WidgetEvent&) { onEntry(id); });
    }
}

void AsynOneVsOneResultFailView::active(const ViewArgs& args) {
    AsynOneVsOneResultBase::active(args);
    // Comes before play, because mMark is overwritten there and the earlier effect could then no
    // longer be disposed of from here.
    UIEffectManager::disposeIfLive(mMark);
    const int64_t id = app().modules().get<BeStrongManager>().getRecommendID();
    // Only ids 1 to kEntries have a widget to carry the mark; with any other recommendation no
    // effect is played.
    if (id >= 1 && id <= kEntries) {
        auto entry = getWidget("funItem_" + std::to_string(id));
        mMark = app().modules().get<UIEffectManager>().play(kMarkEffect, entry);
        if (mMark) {
            mMark->setScale(1.4);
            mMark->setOrder(22);
            mMark->setPosition({entry->getSize().width / 2, -10});
        }
    }
}

void AsynOneVsOneResultFailView::fill(const AsynOneVsOneResultVo& result) {
    const AsynOneVsOneResultMemberInfoVo* own = ownOf(result);
    auto labRank = getWidget<engine::Label>("labRank");
    auto arrow = getWidget("arrow");
    auto arrowNum = arrow->seek<engine::Label>("labNum");
    auto richScore = getWidget<engine::RichLabel>("richScore");
    getWidget("wt1")->setVisible(!result.isSeasonOut);
    getWidget("wtNoScore")->setVisible(result.isSeasonOut);
    // Without an own entry the texts are emptied and the arrow hidden, so values from an earlier
    // fill don't stay on screen.
    if (!own) {
        labRank->setText("");
        arrow->setVisible(false);
        richScore->setText("");
        return;
    }
    const int64_t newRank = asynOneVsOneResultFailViewNum(own->getNewRank());
    labRank->setText(LanguageUtil::getLanguage(kRankCaption) + "：" + std::to_string(newRank));
    // Placed after the measured text: the engine lays the label out on `setText`.
    arrow->setPosition({endOf(*labRank) + kArrowGap, arrow->getPositionY()});
    // A larger rank number is a worse place, so going from 12 to 15 gives 3 lost places. Zero or
    // less means nothing was lost, and the arrow stays hidden.
    const int64_t lost = newRank - asynOneVsOneResultFailViewNum(own->getOldRank());
    arrow->setVisible(lost > 0);
    if (lost > 0) {
        arrowNum->setText(std::to_string(lost));
        // The width follows the digits just set, so this needs the text first; the score's
        // position below is derived from it.
        arrow->setSize({16 + arrowNum->getContentSize().width, arrow->getSize().height});
    }
    // A hidden arrow adds no width, but its gap remains. With the arrow at 200 and 40 wide the
    // score starts at 200 + 40 + 50 = 290, and with the arrow hidden at 250.
    const double arrowEnd = arrow->getPositionX() + (lost > 0 ? arrow->getSize().width : 0);
    richScore->setPosition({arrowEnd + kScoreGap, richScore->getPositionY()});
    std::string text = ExtendString::substitute("<font>" + LanguageUtil::getLanguage(kScoreCaption) + "：{0}</font>",
                                                asynOneVsOneResultFailViewNum(own->getNewScore()));
    // Old minus new, so a drop is positive: 1200 to 1180 appends a red -20. An equal or higher
    // score appends nothing.
    const int64_t fell = asynOneVsOneResultFailViewNum(own->getOldScore()) - asynOneVsOneResultFailViewNum(own->getNewScore());
    if (fell > 0) {
        text += ExtendString::substitute("    <font color='#ff5e5e'>-{0}</font>", fell);
    }
    richScore->setText(text);
    auto info = getWidget("wtInfo");
    // Stretches from x 0 to the end of the score text, so it has to come after setText and
    // setPosition on richScore.
    info->setSize({richScore->getPositionX() + richScore->getContentSize().width, info->getSize().height});
    info->setPosition({0, info->getPositionY()});
}

// An empty answer from closeAndReadSkip ends the click with no further action. True opens the
// guide at once on the tab of the clicked entry; false asks to leave the arena and leaves the id
// with the manager.
void AsynOneVsOneResultFailView::onEntry(int id) {
    const std::optional<bool> skip = closeAndReadSkip();
    if (!skip) {
        return;
    }
    if (*skip) {
        TablePtr params = DynTable::make();
        params->set("tabId", int64_t(id));
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::BeStrong, params);
        return;
    }
    app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_EXIT);
    // The controller opens the guide once the player is out of the arena.
    app().modules().get<AsynOneVsOneManager>().setOpenFunID(int64_t(id));
}

void AsynOneVsOneResultFailView::disposeEffects() { UIEffectManager::disposeIfLive(mMark); }
