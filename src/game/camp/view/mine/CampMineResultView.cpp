/*
 * Runs the two windows shown after a mine fight, which share a countdown and a single exit event
 * through their base class. Opening re-arms the event, setData fills the window and starts the
 * countdown, and tick lowers the number until it closes the window. Buttons and countdown both end
 * in close, which raises the exit event before the window goes. Putting a window away stops its
 * timer and disposes of its effect.
 */
#include "game/camp/view/mine/CampMineResultView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/view/CampMineViewUtil.h"
#include "game/duplicate/DuplicateHooks.h"
#include "game/effect/UIEffectManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"

namespace {
using CampMineViewUtil::mine;

constexpr double kCampMineResultViewAwardScale = 0.9;
constexpr double kRecommendScale = 1.4;
constexpr int kRecommendOrder = 22;
constexpr int kHeadEffectOrder = 999;
constexpr int kRecommendCount = 3;

std::string headUrl(int64_t headIcon) {
    return URLManager::getHeadIconURL(
        app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(headIcon));
}

// A player's item of the won window: name, faction icon, combat power, head and level.
void fillPlayer(const engine::Widget::Ptr& item, const std::string& name, int64_t camp, int64_t fight,
                int64_t headIcon, int64_t level) {
    item->seek<engine::Label>("labName")->setText(name);
    item->seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(camp));
    item->seek<engine::Label>("labFight")->setText(std::to_string(fight));
    item->seek<engine::Picture>("imgHead")->loadTexture(headUrl(headIcon));
    item->seek<engine::Label>("labLevel")->setText(std::to_string(level));
}
} // namespace

// The shared countdown and close.

void CampMineResultBase::active(const ViewArgs& args) {
    View::active(args);
    // The same window can be opened again; without this reset its second opening would close
    // without raising the exit event.
    mExitRaised = false;
}

bool CampMineResultBase::deactive() {
    // The timer's callback captures this window, and left running it would go on ticking and call
    // close on a window already put away.
    stopCountdown();
    return View::deactive();
}

void CampMineResultBase::close() {
    if (!mExitRaised) {
        // Set before the event goes out, so a listener that closes this window during the dispatch
        // does not raise it a second time.
        mExitRaised = true;
        app().globalEvents().dispatchEvent(Event::CAMP_MINE_EXIT_SCENE);
    }
    View::close();
}

void CampMineResultBase::startCountdown() {
    // Filling an open window again restarts the countdown; without this stop the old timer would
    // run beside the new one and the number would fall twice as fast.
    stopCountdown();
    // The extra one is used up by the direct tick below: 11 becomes 10 and the label is written at
    // once, without waiting for the timer. Ten timer ticks later the number is 0.
    mRemaining = kCloseTime + 1;
    mTimer = setTimer(1, [this] { tick(); });
    tick();
}

void CampMineResultBase::stopCountdown() {
    if (mTimer) {
        killTimer(*mTimer);
        // Clearing the id makes a repeated stop harmless, which happens when tick stops the timer
        // and deactive then does so again.
        mTimer.reset();
    }
}

// The won result.

void CampMineResultView::configUI() {
    CampMineResultBase::configUI();
    mBtnSure = getWidget<engine::Button>("btnSure");
    // Serves as the pattern that setData clones award cells from, and is not shown itself.
    getWidget("templatePropsItem")->setVisible(false);
    // The opponent is shown as beaten.
    getWidget("rightItem")->seekByName("imgHead")->setGrey(true);
}

// The grids are reached through their cells, so they are handled before the cells leave their
// parent. With the list emptied, the next setData builds new cells.
void CampMineResultView::clearCache() {
    for (const auto& cell : mAwardCells) {
        if (PropsGrid* grid = PropsGrid::findItem(*cell->seekByName("itemArea"))) {
            grid->cache();
        }
        cell->removeFromParent();
    }
    mAwardCells.clear();
    CampMineResultBase::clearCache();
}

bool CampMineResultView::deactive() {
    UIEffectManager::disposeIfLive(mHeadEffect);
    return CampMineResultBase::deactive();
}

void CampMineResultView::bindAllEvents() {
    CampMineResultBase::bindAllEvents();
    bindEvent(mBtnSure, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

// May be called again on the same window: award cells are reused, the countdown starts over, and a
// head effect still held is kept. The left side is read from the player's own role data, the right
// side from the passed summary.
void CampMineResultView::setData(int type, int /*result*/, const EnemySummary& enemy, int64_t enemyCamp,
                                 const std::vector<KeyValueVo>& income) {
    getWidget<engine::Picture>("imgTitle")->loadTexture("campMine.ResultTitle" + std::to_string(type) + ".png");
    const RoleBaseVo& own = app().modules().get<RoleManager>().getRoleBaseVo();
    fillPlayer(getWidget("leftItem"), own.getName(), own.getCampId(), own.getFight(), own.getHeadIcon(),
               own.getLevel());
    fillPlayer(getWidget("rightItem"), enemy.name, enemyCamp, enemy.fight, enemy.avatarId, enemy.lvl);

    // Cells stay once made and are reused by place.
    for (const auto& cell : mAwardCells) {
        // Hiding them all first keeps a shorter list from showing old awards: after five awards, a
        // call with two turns cells 0 and 1 back on and leaves three hidden.
        cell->setVisible(false);
    }
    const engine::Widget::Ptr area = getWidget("awardArea");
    const engine::Widget::Ptr templ = getWidget("templatePropsItem");
    PropsManager& props = app().modules().get<PropsManager>();
    for (size_t i = 0; i < income.size(); ++i) {
        // Cells are added one at a time in index order, so i is at most the number of cells, and
        // equality means that this place has none yet.
        if (i == mAwardCells.size()) {
            engine::Widget::Ptr cell = templ->clone();
            cell->setName("awardItem" + std::to_string(i + 1));
            area->addChild(cell);
            // Cells stand 95 apart starting at 0, so the third one is at 190. The height is taken
            // from the template.
            cell->setPosition(static_cast<double>(i) * kAwardStep, templ->getPosition().y);
            PropsGrid::getItem(cell->seekByName("itemArea")).setScale(kCampMineResultViewAwardScale);
            mAwardCells.push_back(std::move(cell));
        }
        const engine::Widget::Ptr& cell = mAwardCells[i];
        cell->setVisible(true);
        const PropsBaseVo* vo = props.getPropsBaseVoByTid(income[i].getKey());
        PropsGrid::getItem(cell->seekByName("itemArea")).setDataByPropsBaseVo(vo, income[i].getValue());
        auto name = cell->seek<engine::Label>("labName");
        // An item without a template shows its icon cell only.
        name->setText(vo ? std::string(vo->getName()) : std::string());
        // Without a template there is no colour to read, and the label is empty anyway.
        if (vo) {
            Color::setLabelColor(*name, Color::getPropsColorStr(vo->getColor()));
        }
        // The area grows to reach the right edge of the cell and never shrinks: a third cell 80
        // wide needs 190 + 80 = 270, and an area already wider keeps its width.
        area->setSize({std::max(area->getSize().width, cell->getPosition().x + cell->getSize().width),
                       area->getSize().height});
    }

    startCountdown();
    // A held effect is not played again, so a second setData does not stack another one on the
    // head. The result of play is checked before it is placed.
    if (!mHeadEffect) {
        const engine::Widget::Ptr head = getWidget("rightItem")->seekByName("imgHead");
        mHeadEffect = app().modules().get<UIEffectManager>().play(kHeadEffect, head);
        if (mHeadEffect) {
            mHeadEffect->setPosition(head->getSize().width / 2, head->getSize().height / 2);
            mHeadEffect->setOrder(kHeadEffectOrder);
        }
    }
}

// The label is written before the test, so it reaches 0 just as the window closes. The timer is
// stopped first, so no later tick can take the number below 0.
void CampMineResultView::tick() {
    --mRemaining;
    mBtnSure->seek<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kCountText, mRemaining));
    if (mRemaining == 0) {
        stopCountdown();
        close();
    }
}

// The lost result.

bool CampMineResultFailedView::deactive() {
    UIEffectManager::disposeIfLive(mRecommendEffect);
    return CampMineResultBase::deactive();
}

void CampMineResultFailedView::bindAllEvents() {
    CampMineResultBase::bindAllEvents();
    bindEvent(getWidget("btnExit"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    for (int i = 1; i <= kRecommendCount; ++i) {
        // The number is captured by value, so each button passes its own place, 1 to 3, to
        // onRecommend.
        bindEvent(getWidget("btn" + std::to_string(i)), engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onRecommend(i); });
    }
}

void CampMineResultFailedView::setData(int type) {
    getWidget<engine::Picture>("imgTitle")->loadTexture("campMine.ResultFailedTitle" + std::to_string(type) + ".png");
    startCountdown();
    // The recommended button can differ from one call to the next, so the old effect goes before a
    // new one is chosen.
    UIEffectManager::disposeIfLive(mRecommendEffect);
    // The daily hub's guide, which sits above the faction, through the dungeons' hook.
    const DuplicateHooks* hooks = app().modules().find<DuplicateHooks>();
    // Without the hooks, or with no recommendGroup set, the value is 0. The buttons count from 1,
    // so none of them matches and no effect is played.
    const int64_t recommended = hooks && hooks->recommendGroup ? hooks->recommendGroup() : 0;
    for (int i = 1; i <= kRecommendCount; ++i) {
        auto button = getWidget<engine::Button>("btn" + std::to_string(i));
        auto icon = button->seek<engine::Picture>("imgIcon");
        icon->loadTexture(URLManager::getFailBtnIcon(std::to_string(i)));
        icon->sizeToImage();
        // A recommendation of 2 puts the effect at the middle of btn2; a value outside 1 to 3
        // marks no button.
        if (recommended == i) {
            mRecommendEffect = app().modules().get<UIEffectManager>().play(kRecommendEffect, button);
            if (mRecommendEffect) {
                mRecommendEffect->setPosition(button->getSize().width / 2, button->getSize().height / 2);
                mRecommendEffect->setScale(kRecommendScale);
                mRecommendEffect->setOrder(kRecommendOrder);
            }
        }
    }
}

void CampMineResultFailedView::tick() {
    --mRemaining;
    // Unlike the won window, this one tests before writing, so the last number on the button is 1
    // and 0 is not shown.
    if (mRemaining <= 0) {
        stopCountdown();
        close();
        return;
    }
    getWidget("btnExit")->seek<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kCountText, mRemaining));
}

// The choice is stored before close raises the exit event, so whoever handles that event can
// already read it from the manager. The jump itself is not made here.
void CampMineResultFailedView::onRecommend(int id) {
    mine().setJumpFunId(id);
    close();
}
