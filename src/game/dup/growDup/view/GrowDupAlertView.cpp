/*
 * Runs the purchase window in one of two modes chosen by setData: a counter that prices extra
 * tries in gold, or a hint naming the next VIP level that raises the allowance. The count buttons
 * go through setCount, which adds up the prices of the coming purchases and settles the shown
 * count, the total and whether confirming is allowed. onYes reads those values and sends the
 * purchase out as a global event. active clears the mode, so setData has to follow it at each
 * opening.
 */
#include "game/dup/growDup/view/GrowDupAlertView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/shop/ShopConst.h"
#include "game/shop/ShopEvents.h"

namespace {

constexpr int64_t kLeftToday = 31106;
constexpr int64_t kBuyLabel = 10664;
constexpr int64_t kVipPrompt = 9160;
constexpr int64_t kVipLabel = 9159;
constexpr int64_t kLimitReached = 9157;
constexpr const char* kDearColour = "#ff2323";
constexpr const char* kPriceColour = "#74fd54";

void toast(int64_t id) { app().modules().get<Message>().show(LanguageUtil::getLanguage(id)); }
void assetsAlert() { app().globalEvents().dispatchEvent(Event::ASSETS_ALERT, int(ShopConst::CurrencyType::Gold)); }

// The text's first "%s" takes the value; the text is never used as a format.
std::string fillPercentS(std::string text, const std::string& value) {
    const size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

} // namespace

void GrowDupAlertView::configUI() {
    BaseViewT103::configUI();
    setTitle("buyCount");
    mCountArea = getWidget("countArea");
    mProArea = getWidget("proArea");
    mLabMoney = getWidget<engine::RichLabel>("labMoney");
    mBtnSub = getWidget("btnSub");
    mBtnAdd = getWidget("btnAdd");
    mLabCount = getWidget<engine::Label>("labCount");
    mBtnMin = getWidget("btnMin");
    mBtnMax = getWidget("btnMax");
    mBtnYes = getWidget("btnYes");
    mTxtYes = mBtnYes->seek<engine::Label>("txtYes");
    mBtnNo = getWidget("btnNo");
    mRichCount = getWidget<engine::RichLabel>("richCount");
    mRichDesc = getWidget<engine::RichLabel>("richDesc");
}

void GrowDupAlertView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    mCanBuy = true;
    mBuyMode = false;
}

bool GrowDupAlertView::deactive() {
    mBuyMode = false;
    mDupTid.reset();
    return BaseViewT103::deactive();
}

void GrowDupAlertView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&GrowDupAlertView::onSub>(mBtnSub, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupAlertView::onAdd>(mBtnAdd, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupAlertView::onMin>(mBtnMin, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupAlertView::onMax>(mBtnMax, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupAlertView::onYes>(mBtnYes, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupAlertView::onNo>(mBtnNo, engine::WidgetEvents::Clicked);
}

int64_t GrowDupAlertView::gold() const { return app().modules().get<RoleManager>().getRoleVo().getGold(); }

// Purchases are counted per tier, not per dungeon, so the dungeon id is first turned into its
// tier. Without an id, a config row or a tier record the answer is 0.
int64_t GrowDupAlertView::boughtToday() const {
    const GrowDupBaseVo* cfg = mDupTid ? service<GrowDupManager>().getGrowDupCfgByTid(*mDupTid) : nullptr;
    const GrowDup::TierRecord* r = cfg ? service<GrowDupManager>().getAloneGrowDupVoByTrans(cfg->getTrans()) : nullptr;
    return r ? r->buy_times : 0;
}

// n counts from 1 and is used directly as the key into the reset price table, whose second column
// is the price. An n past the end of the table gives none.
std::optional<int64_t> GrowDupAlertView::priceOf(int64_t n) const {
    const DupBaseVo* row = mDupTid ? app().modules().get<DupMainManager>().getDupBaseVo(*mDupTid) : nullptr;
    if (!row || n < 1) {
        return std::nullopt;
    }
    const cfg::View prices = row->getResetGold();
    if (!prices || size_t(n) > prices.size()) {
        return std::nullopt;
    }
    return prices.getTable(n).getInt(int64_t(2));
}

void GrowDupAlertView::showPrice(int64_t price, std::string_view colour) {
    // Remembered so that later count changes repaint the total in the colour chosen at opening.
    mPriceColour = std::string(colour);
    mLabMoney->setText(HtmlUtil::color(std::to_string(price), colour));
}

void GrowDupAlertView::setData(int64_t dupTid, bool canBuy) {
    // Must be set before boughtToday and setCount, which both look the dungeon up through it.
    mDupTid = dupTid;
    mBuyMode = canBuy;
    const int64_t today = boughtToday();
    if (const GrowDupVo* panel = service<GrowDupManager>().getGrowDupVo()) {
        const int64_t limit = panel->getBuyTilesLimit();
        mRichCount->setText(fillPercentS(LanguageUtil::getLanguage(kLeftToday),
                                         std::to_string(limit - today) + "/" + std::to_string(limit)));
    }
    mCountArea->setVisible(mBuyMode);
    mProArea->setVisible(!mBuyMode);
    if (mBuyMode) {
        mTxtYes->setText(LanguageUtil::getLanguage(kBuyLabel));
        setCount(1, true);
        return;
    }
    const GrowDupBaseVo* cfg = service<GrowDupManager>().getGrowDupCfgByTid(dupTid);
    const int64_t vip = app().modules().get<RoleManager>().getRoleBaseVo().getVipLv();
    if (cfg) {
        const auto& rows = cfg->getVipBuyTimeInfo();
        // Takes the first row above the player's level, which relies on rows sorted by rising VIP
        // level. The extra is the gain over the row before: with rows {3, 1} and {5, 3} and a
        // player at level 3, the second row matches and 3 - 1 = 2 more purchases are promised.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].vip_lv > vip) {
                const int64_t extra = rows[i].buy_times - (i > 0 ? rows[i - 1].buy_times : 0);
                mRichDesc->setText(LanguageUtil::getLanguage(kVipPrompt, rows[i].vip_lv, extra));
                break;
            }
        }
    }
    mTxtYes->setText(LanguageUtil::getLanguage(kVipLabel));
}

void GrowDupAlertView::setCount(int64_t count, bool opening) {
    mCanBuy = true;
    const GrowDupVo* panel = service<GrowDupManager>().getGrowDupVo();
    if (!panel) {
        return;
    }
    const int64_t today = boughtToday();
    // Opening prices purchase today + 1 alone. One the player can't afford is still shown, in the
    // warning colour, with confirming switched off and no alert raised.
    if (opening) {
        // Without a price for the next purchase the layout's texts stay.
        if (const std::optional<int64_t> price = priceOf(today + 1)) {
            mPrice = *price;
            mCount = count;
            mLabCount->setText(std::to_string(mCount));
            const bool dear = mPrice > gold();
            mCanBuy = !dear;
            showPrice(mPrice, dear ? kDearColour : kPriceColour);
        }
        return;
    }
    // The count and price already shown stay as they are when the request goes past the daily
    // limit.
    if (today + count > panel->getBuyTilesLimit()) {
        toast(kLimitReached);
        return;
    }
    int64_t total = 0;
    const int64_t have = gold();
    for (int64_t n = today + 1; n <= today + count; ++n) {
        if (const std::optional<int64_t> price = priceOf(n)) {
            total += *price;
        }
        // Leaves before storing, so count and price stay at the last affordable step. With 1
        // bought today, 3 asked for, 55 gold and prices 20, 30 and 40 for purchases 2 to 4, the
        // totals run 20, 50, 90; the loop stops at 90 with count 2 and price 50.
        if (total > have) {
            mCanBuy = false;
            assetsAlert();
            break;
        }
        mPrice = total;
        mCount = n - today;
    }
    mLabCount->setText(std::to_string(mCount));
    showPrice(mPrice, mPriceColour);
}

void GrowDupAlertView::onSub() { setCount(mCount > 1 ? mCount - 1 : mCount); }
void GrowDupAlertView::onAdd() { setCount(mCount + 1); }
void GrowDupAlertView::onMin() { setCount(1); }

void GrowDupAlertView::onMax() {
    const GrowDupVo* panel = service<GrowDupManager>().getGrowDupVo();
    const DupBaseVo* row = mDupTid ? app().modules().get<DupMainManager>().getDupBaseVo(*mDupTid) : nullptr;
    if (!panel || !row) {
        return;
    }
    const int64_t today = boughtToday();
    const int64_t have = gold();
    const cfg::View prices = row->getResetGold();
    int64_t total = 0;
    int64_t m = 0;
    for (size_t i = 1; prices && i <= prices.size(); ++i) {
        const cfg::View entry = prices.getTable(int64_t(i));
        // Rows for purchases already made today are skipped by their number in the first column. m
        // grows while both the running total fits the gold and the limit has room: with 1 bought,
        // limit 5, 55 gold and later prices 20, 30 and 40, m ends at 2.
        if (entry.getInt(int64_t(1)) > today) {
            total += entry.getInt(int64_t(2));
            if (total <= have && today + m < panel->getBuyTilesLimit()) {
                ++m;
            }
        }
    }
    if (m == 0) {
        assetsAlert();
        return;
    }
    // Only the count is handed on; setCount adds the prices up again and updates the labels.
    setCount(m);
}

void GrowDupAlertView::onYes() {
    if (!mBuyMode) {
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Vip);
        close();
        return;
    }
    // A sent purchase closes the window; a refused one leaves it open so the player can lower the
    // count.
    if (mDupTid && mCanBuy) {
        app().globalEvents().dispatchEvent(Event::GROW_DUP_TRANS_BUY, *mDupTid, mCount);
        close();
        return;
    }
    if (mPrice > gold()) {
        assetsAlert();
    } else {
        toast(kLimitReached);
    }
}

void GrowDupAlertView::onNo() { close(); }
