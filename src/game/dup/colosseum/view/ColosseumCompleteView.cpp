/*
 * Shows how a colosseum floor ended, from the result kept in ColosseumManager. Opening the window
 * runs fill, which picks the fail or success panel and, on success, looks up the current dungeon's
 * floor to drive the stars, the awards and the button row. The floor is not stored: a click on
 * Again or Next looks it up anew. Award cells likewise read the manager's result when they enter
 * the grid. The star timers run on after fill returns, so their ids are kept for cancelling.
 */
#include "game/dup/colosseum/view/ColosseumCompleteView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/dup/colosseum/ColosseumConst.h"
#include "game/dup/colosseum/ColosseumEvents.h"
#include "game/dup/colosseum/model/ColosseumManager.h"
#include "game/dup/colosseum/view/ColosseumCells.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr const char* kStarLit = "common2.Icon_55.png";
constexpr const char* kStarUnlit = "common2.Icon_56.png";

// Tries left in the floor's tier; a missing record counts as tries left (the server decides).
bool hasTries(const ColosseumFloorBaseVo& floor) {
    const ColosseumManager::TierMsg* tier = service<ColosseumManager>().getMsgDataByZsLv(floor.getZsLv());
    return !tier || tier->leftTimes() > 0;
}

} // namespace

void ColosseumCompleteView::configUI() {
    DupComplete::configUI();
    mFail = getWidget("fail");
    mSuccess = getWidget("success");
    mBtnArea = mSuccess->seekByName("btnArea");
    mBtnAgain = mBtnArea->seek<engine::Button>("btnAgain");
    mBtnNext = mBtnArea->seek<engine::Button>("btnNext");
    mBtnExit = mBtnArea->seek<engine::Button>("btnExit");
    // Both panels have a button named btnExit, so each is sought inside its own panel.
    mBtnFailExit = mFail->seek<engine::Button>("btnExit");
    const engine::Widget::Ptr stars = getWidget("imgStar");
    for (size_t i = 0; i < mStars.size(); ++i) {
        mStars[i] = stars->seek<engine::Picture>(std::to_string(i + 1));
        // Layout names count from 1 while the array counts from 0. showStars uses the pictures
        // without a null check, so a missing one has to show up here.
        GAME_ASSERT(mStars[i] != nullptr, "imgStar has no star " + std::to_string(i + 1));
    }
    mGvAward = getWidget<engine::GridView>("gvAward");
    mAwardArea = getWidget("awardArea");
    auto templ = getWidget("templateAwardItem");
    templ->setVisible(false);
    // Kept for showAwards, which works out the width of a single row from it.
    mCellWidth = templ->getSize().width;
    mGvAward->setItemModel(templ);
    mEnter =
        mGvAward->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave =
        mGvAward->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

void ColosseumCompleteView::bindAllEvents() {
    DupComplete::bindAllEvents();
    bindEvent(mBtnAgain, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { enterFloor(false); });
    bindEvent(mBtnNext, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { enterFloor(true); });
    bindEvent<&ColosseumCompleteView::onExit>(mBtnExit, engine::WidgetEvents::Clicked);
    bindEvent<&ColosseumCompleteView::onExit>(mBtnFailExit, engine::WidgetEvents::Clicked);
}

void ColosseumCompleteView::active(const ViewArgs& args) {
    DupComplete::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("tz_win")), 1, 1);
    fill();
}

bool ColosseumCompleteView::deactive() {
    // Stars still waiting for their turn must not light up, or play their effect, on a closed
    // window.
    cancelStarTimers();
    mGvAward->setItemCount(0);
    return DupComplete::deactive();
}

void ColosseumCompleteView::showFail() {
    DupComplete::showFail();
    mFail->setVisible(true);
    mSuccess->setVisible(false);
}

void ColosseumCompleteView::fill() {
    const ColosseumManager::ResultData* result = service<ColosseumManager>().getResultData();
    if (!result) {
        return;
    }
    // Type 0 is the lost run; any other value goes on to the success panel.
    if (result->type == 0) {
        showFail();
        return;
    }
    setNormalTypePosition();
    showSuccess();
    mFail->setVisible(false);
    mSuccess->setVisible(true);
    const std::optional<int64_t>& id = app().modules().get<DupMainManager>().getCurDupData().id;
    const ColosseumFloorBaseVo* floor = id ? service<ColosseumManager>().getFloorData(*id) : nullptr;
    if (!floor) {
        return;
    }
    showStars(result->starList, *floor);
    showAwards(result->awardList.size());
    showButtons(*floor);
}

void ColosseumCompleteView::cancelStarTimers() {
    for (int64_t id : mStarTimers) {
        app().game().timer().killTimer(id);
    }
    mStarTimers.clear();
}

// Star i is lit when the floor has a condition i and i is among those met. Each star keeps its own
// time slot: with 1 and 3 met, star 1 comes at delay 0, star 2 shows unlit at once, and star 3
// comes at 0.6, not 0.3. mStars has three slots, so MAX_STAR must not grow past three without it.
void ColosseumCompleteView::showStars(const std::vector<int64_t>& met, const ColosseumFloorBaseVo& floor) {
    // A refill starts the sequence over, so callbacks left from the previous one are dropped
    // first.
    cancelStarTimers();
    const auto& conditions = floor.getStarDic();
    for (int i = 1; i <= ColosseumConst::MAX_STAR; ++i) {
        const std::shared_ptr<engine::Picture>& star = mStars[size_t(i - 1)];
        const bool lit = conditions.count(i) != 0 && std::find(met.begin(), met.end(), i) != met.end();
        star->loadTexture(lit ? kStarLit : kStarUnlit);
        if (!lit) {
            star->setVisible(true);
            continue;
        }
        // The lit texture is already loaded; the star stays hidden until its callback reveals it.
        star->setVisible(false);
        mStarTimers.push_back(app().game().timer().delayCallback(
            (i - 1) * kStarStep,
            [i](ColosseumCompleteView& v) {
                const std::shared_ptr<engine::Picture>& s = v.mStars[size_t(i - 1)];
                s->setVisible(true);
                // The effect is a child of the star, so half the star's size puts it in the
                // centre. play may return null, and then the star simply appears.
                if (engine::Widget::Ptr effect = app().modules().get<UIEffectManager>().play(kStarEffect, s)) {
                    const engine::Size size = s->getSize();
                    effect->setPosition(size.width / 2, size.height / 2);
                }
            },
            this));
    }
}

// Up to 6 awards get one row exactly as wide as its cells: 3 cells of 80 with a spacing of 10 make
// 3 * 80 + 2 * 10 = 260. From 7 on the grid takes the fixed two-row size, and only from 13 on does
// it scroll. The max keeps an empty list at width 0 rather than minus one spacing.
void ColosseumCompleteView::showAwards(size_t count) {
    const double cell = mCellWidth;
    const double spacing = mGvAward->getSpacing().x;
    if (count <= 6) {
        const double n = double(count);
        mGvAward->setSize({n * cell + std::max(0.0, n - 1) * spacing, kOneRowHeight});
    } else {
        mGvAward->setSize({kTwoRowWidth, kTwoRowHeight});
    }
    mGvAward->setDirection(count > 12 ? engine::ScrollView::Direction::Vertical : engine::ScrollView::Direction::None);
    mGvAward->setItemCount(count);
    mGvAward->reloadData();
}

// Changes textures and label colours only. The button stays clickable, and enterFloor checks the
// tries itself.
void ColosseumCompleteView::setButtonLook(engine::Button& button, bool active) {
    button.loadTextures(active ? "component2.Btn_10.png" : "component2.Btn_53.png");
    if (auto label = button.seek<engine::Label>("btnLab")) {
        Color::setLabelColor(*label, active ? "#412500" : "#c6c4bb");
        label->setParam("textStyle", std::string(active ? "t4" : "t3"));
    }
}

void ColosseumCompleteView::showButtons(const ColosseumFloorBaseVo& floor) {
    const ColosseumManager::FloorMsg* record = service<ColosseumManager>().getFloorMsgData(floor.getDupID());
    // A floor without a record has no stars noted yet, so it can be played again.
    const bool again = !record || record->star_list.size() < size_t(ColosseumConst::MAX_STAR);
    const ColosseumFloorBaseVo* next =
        floor.getNextDupID() != 0 ? service<ColosseumManager>().getFloorData(floor.getNextDupID()) : nullptr;
    const bool showNext = floor.getNextDupID() != 0;
    mBtnAgain->setVisible(again);
    mBtnNext->setVisible(showNext);
    if (again) {
        setButtonLook(*mBtnAgain, hasTries(floor));
    }
    if (showNext) {
        setButtonLook(*mBtnNext, !next || hasTries(*next));
    }
    std::vector<std::shared_ptr<engine::Button>> row;
    if (again) {
        row.push_back(mBtnAgain);
    }
    if (showNext) {
        row.push_back(mBtnNext);
    }
    // Exit is part of each row, so the row is never empty and the layout below has at least one
    // button.
    row.push_back(mBtnExit);
    // The buttons spread from edge to edge of the area. In an area 640 wide, three buttons of 194
    // leave a gap of (640 - 582) / 2 = 29 and sit at 0, 223 and 446; two of 304 leave 32 and sit
    // at 0 and 336. A single button is centred at 168, and its gap is set to 0 to avoid dividing
    // by zero.
    const double width = row.size() == 3 ? kNarrowWidth : kWideWidth;
    const double areaWidth = mBtnArea->getSize().width;
    const double gap = row.size() > 1 ? (areaWidth - width * double(row.size())) / double(row.size() - 1) : 0;
    double x = row.size() == 1 ? (areaWidth - width) / 2 : 0;
    for (const auto& button : row) {
        button->setSize({width, button->getSize().height});
        button->setPosition(x, button->getPositionY());
        x += width + gap;
    }
}

void ColosseumCompleteView::enterFloor(bool next) {
    const std::optional<int64_t>& id = app().modules().get<DupMainManager>().getCurDupData().id;
    const ColosseumFloorBaseVo* floor = id ? service<ColosseumManager>().getFloorData(*id) : nullptr;
    if (!floor) {
        return;
    }
    // The next id is 0 when no floor follows; showButtons hides Next in that case, so this branch
    // is not offered.
    const int64_t target = next ? floor->getNextDupID() : floor->getDupID();
    const ColosseumFloorBaseVo* targetFloor = service<ColosseumManager>().getFloorData(target);
    // The look and the click read the same record: a missing one lets the server decide.
    const ColosseumManager::TierMsg* tier =
        service<ColosseumManager>().getMsgDataByZsLv(targetFloor ? targetFloor->getZsLv() : floor->getZsLv());
    // With no tries left the player gets a toast and the window stays open; no enter request goes
    // out.
    if (tier && tier->leftTimes() <= 0) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoTriesText));
        return;
    }
    app().globalEvents().dispatchEvent(Event::REQUEST_ENTER_DUP, target, int(DupConst::EnterType::View));
}

// Serves the exit buttons of both panels.
void ColosseumCompleteView::onExit() {
    close();
    app().globalEvents().dispatchEvent(Event::REQ_COLOSSEUM_EXIT_DUP);
}

void ColosseumCompleteView::onItemEnter(const engine::WidgetEvent& e) {
    const ColosseumManager::ResultData* result = service<ColosseumManager>().getResultData();
    // The result is fetched anew for each cell and may have been cleared or replaced since the
    // count was set, so both its presence and the index are checked.
    if (!result || !e.item || e.index < 0 || size_t(e.index) >= result->awardList.size()) {
        return;
    }
    PropsGrid::getItem(e.item).setDataByPropsVo(result->awardList[size_t(e.index)], std::nullopt);
}

void ColosseumCompleteView::onItemLeave(const engine::WidgetEvent& e) { ColosseumCells::giveBack(e.item); }
