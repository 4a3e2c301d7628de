/*
 * Draws the stored battle reports as rows borrowed from a pool, once on opening and again whenever
 * the model announces new reports. Each redraw first returns the old rows, then takes and fills
 * one row per report. The look of a row comes from a table chosen by side, result and score. A tap
 * on the opponent's name carries that opponent's id to the player menu, or to a message when the
 * id is too short for a real player.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneReportView.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/message/Message.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using Event_ = AsynOneVsOneManager::LocalEvent;

// These numbers are language ids, resolved through LanguageUtil when a row is drawn or a message
// is shown.
constexpr int64_t kWinWord = 10628;
constexpr int64_t kLossWord = 10629;
constexpr int64_t kAsynOneVsOneReportViewScoreLine = 10627;
constexpr int64_t kNoScore = 10633;
constexpr int64_t kOpponentLine = 10634;
constexpr int64_t kNotAPlayer = 10635;
constexpr int64_t kAgo = 45019;
constexpr const char* kGreen = "#74fd54";
constexpr const char* kRed = "#ff5f5f";
constexpr const char* kUp = "common2.Icon_41.png";
constexpr const char* kDown = "common2.Icon_42.png";

using Look = AsynOneVsOneReportView::RowLook;
// Challenger won, challenger lost, defender won 0, defender won, defender lost 0, defender lost.
constexpr Look kLooks[] = {
    {10630, kGreen, kUp, "+", kGreen},  {45020, kRed, "", "", ""},
    {10631, kGreen, "", "", ""},        {10631, kGreen, kUp, "+", kGreen},
    {10632, kRed, "", "", ""},          {10632, kRed, kDown, "-", "#ff3333"},
};

} // namespace

// Turns the case into a position in kLooks, so the order of that table must not change on its own.
// The score matters just for the defender: a defence won with score 0 gives 2 + 0 = 2, with score
// 15 it gives 2 + 1 = 3, and one lost with 15 gives 4 + 1 = 5. The table is static, so the
// returned reference stays valid.
const AsynOneVsOneReportView::RowLook& AsynOneVsOneReportView::rowLookOf(bool isAttack, bool isWin, int64_t score) {
    if (isAttack) {
        return kLooks[isWin ? 0 : 1];
    }
    const size_t base = isWin ? 2 : 4;
    return kLooks[base + (score != 0 ? 1 : 0)];
}

std::string AsynOneVsOneReportView::elapsedText(int64_t seconds) {
    return TimeUtil::secondChineseTime1(seconds) + LanguageUtil::getLanguage(kAgo);
}

// Counts decimal digits: 1000000000000 has 13 and passes, 999999999999 has 12 and does not.
bool AsynOneVsOneReportView::isPlayerId(int64_t id) { return std::to_string(id).size() >= kPlayerIdDigits; }

void AsynOneVsOneReportView::configUI() {
    BaseViewT102::configUI();
    setTitle("asynOneVsOneReport");
    mList = getWidget<engine::ListView>("listReport");
    mNoListArea = getWidget("noListArea");
    mRows.setTemplate(getWidget("reportItem"));
}

void AsynOneVsOneReportView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // Shows what the model already holds; reports that arrive later come through the REPORT event,
    // which calls the same method.
    showReportList();
}

void AsynOneVsOneReportView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    service<AsynOneVsOneManager>().addEventListener<&AsynOneVsOneReportView::showReportList>(Event_::REPORT, this);
}

void AsynOneVsOneReportView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    // The manager can be gone before the view, hence the null check in place of service().
    if (AsynOneVsOneManager* m = AsynOneVsOneManager::live()) {
        m->removeEventListener<&AsynOneVsOneReportView::showReportList>(Event_::REPORT, this);
    }
}

void AsynOneVsOneReportView::giveBackRows() {
    for (const auto& row : mRows.shown()) {
        // The handler captured the former opponent's id. Left bound, it would stay on a reused row
        // next to the new one.
        unbindEvent(row->seekByName("richName"), engine::WidgetEvents::Clicked);
    }
    // Both holders must let go of the rows: the pool takes them back for reuse and the list drops
    // them as items.
    mRows.giveBackAll();
    mList->removeAllItems();
}

void AsynOneVsOneReportView::showReportList() {
    giveBackRows();
    const auto& list = service<AsynOneVsOneManager>().getReportList();
    // Exactly one of the list and the empty-state area is visible.
    mList->setVisible(!list.empty());
    mNoListArea->setVisible(list.empty());
    for (const AsynOneVsOneReportVo& report : list) {
        std::shared_ptr<engine::Widget> row = mRows.take();
        renderReportItem(row, report);
        mList->pushBackItem(row);
    }
    if (!list.empty()) {
        // The layout comes first, so that the jump works with the positions of the new rows.
        mList->doLayout();
        mList->jumpToTop();
    }
}

void AsynOneVsOneReportView::renderReportItem(const std::shared_ptr<engine::Widget>& row,
                                              const AsynOneVsOneReportVo& report) {
    row->seek<engine::Picture>("imgBg")->loadTexture(report.isWin ? "asynOneVsOne.report_item_bg1.png"
                                                                  : "asynOneVsOne.report_item_bg2.png");
    const RowLook& look = rowLookOf(report.isAttack, report.isWin, report.score);
    auto kind = row->seek<engine::Label>("labType");
    kind->setText(LanguageUtil::getLanguage(look.kindText));
    Color::setLabelColor(*kind, look.kindColour);
    auto arrow = row->seek<engine::Picture>("arrowIcon");
    arrow->setVisible(!look.arrow.empty());
    arrow->loadTexture(std::string(look.arrow));
    auto score = row->seek<engine::RichLabel>("scoreTxt");
    if (look.sign.empty()) {
        score->setText(LanguageUtil::getLanguage(kNoScore));
    } else {
        // The sign comes from the table and the digits from the report, so the score is expected
        // as a plain amount: "-" and 15 give "-15".
        const std::string value = std::string(look.sign) + std::to_string(report.score);
        score->setText(HtmlUtil::color(LanguageUtil::getLanguage(kAsynOneVsOneReportViewScoreLine, value), look.scoreColour));
    }
    const std::string word = LanguageUtil::getLanguage(report.isWin ? kWinWord : kLossWord);
    // A report without an opponent, or an opponent without a name, shows an empty name.
    const std::string name = report.rightVo ? report.rightVo->getPlayerName().value_or("") : std::string();
    auto richName = row->seek<engine::RichLabel>("richName");
    // The name is the other player's own text: shown as written, never as markup.
    richName->setText(LanguageUtil::getLanguage(kOpponentLine, HtmlUtil::escape(name), word));
    if (report.rightVo) {
        // The id is captured by value because the handler outlives this call. A missing id becomes
        // 0, which has one digit and so ends in the message, not the menu.
        const int64_t id = report.rightVo->getPlayerID().value_or(0);
        bindEvent(richName, engine::WidgetEvents::Clicked, [this, id](const engine::WidgetEvent&) { onNameClickHandler(id); });
    }
    // The age is fixed when the row is drawn: client time 1000 and report time 940 show 60 seconds
    // until the next redraw.
    row->seek<engine::Label>("timeTxt")->setText(elapsedText(app().gameManager().getClientTime() - report.time));
}

void AsynOneVsOneReportView::onNameClickHandler(int64_t playerId) {
    // Ids of arena robots stop here, since there is no player to open a menu for.
    if (!isPlayerId(playerId)) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNotAPlayer));
        return;
    }
    RoleMenuTipsVo vo;
    vo.isShowSkillArea = false;
    vo.module = RoleMenuTipsConst::Module::TargetHead;
    vo.playerId = playerId;
    TipsHelper::showTips(TipsConst::TipsType::RoleMenu, nullptr, vo);
}

void AsynOneVsOneReportView::clearCache() {
    // The rows go back first, while they can still be reached to unbind their taps; then the pool
    // itself is emptied.
    giveBackRows();
    mRows.clear();
    BaseViewT102::clearCache();
}
