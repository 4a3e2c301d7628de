/*
 * Runs the pop-up that posts a new envelope, either at a tap on the button or when the countdown
 * runs out. Opening it plays the effect and starts the timer, and setData then fills in the
 * envelope's id, its rewards and the pictures for its type. Both ways to post meet in finish,
 * which dispatches the stored id and closes the window. setData must come after active, since
 * active resets the id to 0.
 */
#include "game/camp/view/redpacket/CampNewRedPocket.h"

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/camp/view/redpacket/RedPocketImages.h"
#include "game/effect/UIEffectManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr int64_t kOpenEffect = 103200;
constexpr int64_t kButtonText = 70100;
constexpr double kTitleScale = 3;
constexpr double kTitleSeconds = 0.3;
constexpr double kRewardScale = 0.9;

} // namespace

// Builds the table that setData reads back; the keys "id" and "type" must match there.
DynValue CampNewRedPocket::params(int64_t id, int64_t type) {
    TablePtr t = DynTable::make();
    t->set("id", id);
    t->set("type", type);
    return t;
}

void CampNewRedPocket::configUI() {
    mWtEffect = getWidget("wtEffect");
    mImgTitle = getWidget("imgTitle");
    mBtnOK = getWidget<engine::Button>("btnOK");
    mLvReward = getWidget<engine::ListView>("lvReward");
    mItem = getWidget("item");
    mImgRedName = getWidget<engine::Picture>("imgRedName");
    mImgBg = getWidget<engine::Picture>("imgBg");
    mImgBigFont = getWidget<engine::Picture>("imgBigFont");
    // The item is just a template for the reward cells, so it stays hidden itself.
    mItem->setVisible(false);
}

void CampNewRedPocket::active(const ViewArgs& args) {
    View::active(args);
    // Clears the id of an earlier showing, so that it can't be posted again by this one.
    mId = 0;
    UIEffectManager::disposeIfLive(mEffect);
    mEffect = app().modules().get<UIEffectManager>().play(kOpenEffect, mWtEffect);
    // The layout's own scale is where the title ends up. With a rest scale of 1 it starts at 3 and
    // shrinks to 1 within 0.3 seconds.
    const engine::Vector3 rest = mImgTitle->getScale();
    TweenLite::killTweenOf(mImgTitle);
    mImgTitle->setScale(rest.x * kTitleScale, rest.y * kTitleScale);
    TweenOptions o;
    o.scaleX = rest.x;
    o.scaleY = rest.y;
    o.ease = Ease::In;
    TweenLite::to(mImgTitle, kTitleSeconds, std::move(o));
    mSecondsLeft = kCountdownSeconds;
    refreshButton();
    mTimer = setTimer(1.0, [this] { onTick(); });
}

bool CampNewRedPocket::deactive() {
    // Closed any other way than by finishing: nothing is posted.
    if (mTimer) {
        killTimer(mTimer);
        mTimer = 0;
    }
    UIEffectManager::disposeIfLive(mEffect);
    return View::deactive();
}

void CampNewRedPocket::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampNewRedPocket::finish>(mBtnOK, engine::WidgetEvents::Clicked);
}

void CampNewRedPocket::setData(const DynValue& record) {
    if (!record.isTable()) {
        return;
    }
    const TablePtr& t = record.tableValue();
    // A missing or non-integer field reads as 0 and does not fail.
    mId = t->get("id").isInt() ? t->get("id").intValue() : 0;
    const int64_t type = t->get("type").isInt() ? t->get("type").intValue() : 0;
    // Emptied first, so that a second call replaces the rewards and does not add to them. Without
    // a config for the type the list stays empty, while the pictures below still load.
    mLvReward->removeAllItems();
    if (const CampRedPocketCfgVo* cfg = app().modules().get<CampRedPocketManager>().getRedPocketCfg(type)) {
        for (const CampRedPocketCfgVo::Item& item : {cfg->getPerDiamond(), cfg->getPerPrice()}) {
            engine::Widget::Ptr cell = mItem->clone();
            // The clone is made from the hidden template and has to be shown explicitly.
            cell->setVisible(true);
            mLvReward->pushBackItem(cell);
            PropsGrid& grid = PropsGrid::getItem(app(), cell);
            grid.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(item.id), item.count);
            cell->setScale(kRewardScale);
        }
    }
    mImgRedName->loadTexture(RedPocketImages::namePlate(type));
    mImgBg->loadTexture(RedPocketImages::body(type));
    mImgBigFont->loadTexture(RedPocketImages::bigFont(type));
}

void CampNewRedPocket::onTick() {
    // Starting from 10, the button reads 10 down to 1; the tenth tick reaches 0 and posts the
    // envelope without redrawing the text.
    if (--mSecondsLeft <= 0) {
        mSecondsLeft = 0;
        finish();
        return;
    }
    refreshButton();
}

void CampNewRedPocket::refreshButton() {
    // Adds, say, "10s)" to the language text, so the opening bracket has to come from that text.
    mBtnOK->setTitleText(LanguageUtil::getLanguage(kButtonText) + std::to_string(mSecondsLeft) + "s)");
}

void CampNewRedPocket::finish() {
    // The timer goes first, so that no later tick can post the same envelope a second time after a
    // tap on the button.
    if (mTimer) {
        killTimer(mTimer);
        mTimer = 0;
    }
    app().globalEvents().dispatchEvent(Event::CAMP_RED_POCKET_REQ_SEND, mId);
    close();
}
