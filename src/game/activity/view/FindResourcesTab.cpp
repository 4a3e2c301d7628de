/*
 * Lists rewards that can be bought back, with prices and amounts for the chosen payment kind.
 * setSelectType() stores the kind in mType and calls setData(), which reloads the grid; entering
 * cells build their reward widgets in onItemEnter(), and leaving cells give them back. mRewards
 * holds those widgets by row index, and they must be released before the view is hidden or its
 * cache cleared. A click sends the request as a global event, for diamonds after a confirmation
 * unless that has been switched off.
 */
#include "game/activity/view/FindResourcesTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/FindResourcesManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"

namespace {
// The list belongs to the manager and may change between events, so each use fetches it again and
// checks its index.
const std::vector<FindResourcesVo>& entries() {
    return app().modules().get<FindResourcesManager>().getFindResourcesData();
}
} // namespace

void FindResourcesTab::configUI() {
    View::configUI();
    for (int kind : {kDiamond, kVoucher}) {
        auto button = getWidget<engine::Button>("btnType_" + std::to_string(kind));
        button->setParam("scale_disabled", int64_t{1});
        // The slot is kind - 1, so a kind is at least 1, which leaves 0 free in mType to mean that
        // none is selected.
        mButtons[kind - 1] = std::move(button);
    }
    mGv = getWidget<engine::GridView>("gv");
    mImgEmpty = getWidget("imgEmpty");
    mLblTitle = getWidget<engine::RichLabel>("lblTitle");
    mRewardTemplate = getWidget("rewardTemplate");
    // The template itself stays hidden; createAward() makes each clone visible.
    mRewardTemplate->setVisible(false);
}

void FindResourcesTab::bindAllEvents() {
    View::bindAllEvents();
    for (int kind : {kDiamond, kVoucher}) {
        bindEvent(mButtons[kind - 1], engine::WidgetEvents::Clicked,
                  [this, kind](const engine::WidgetEvent&) { setSelectType(kind); });
    }
    mEnter = mGv->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        // The index is signed, so a negative one is refused before the cast, which would turn -1
        // into a huge row number.
        if (e.item && e.index >= 0) {
            onItemEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    mLeave = mGv->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) {
        if (e.index >= 0) {
            onItemLeave(static_cast<size_t>(e.index));
        }
    });
}

void FindResourcesTab::unbindAllEvents() {
    View::unbindAllEvents();
    // These two were made with connect() and not bindEvent(), so they are dropped here by hand.
    mEnter = {};
    mLeave = {};
}

void FindResourcesTab::active(const ViewArgs& args) {
    View::active(args);
    // deactive() left mType at 0, so this choice is not taken for a repeat and the list is filled
    // at each showing.
    setSelectType(kVoucher);
    app().modules().get<DailyManager>().setRedPointByKey(ActivityConst::TabType::FindResourcesTab.type, false);
}

bool FindResourcesTab::deactive() {
    // With 0 here, an UPDATE_INFO that arrives while hidden stops at the top of setData().
    mType = 0;
    releaseAll();
    return View::deactive();
}

void FindResourcesTab::clearCache() {
    // The pooled grids go back before the base clears the widgets they sit in.
    releaseAll();
    View::clearCache();
}

void FindResourcesTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    app().modules().get<FindResourcesManager>().addEventListener<&FindResourcesTab::setData>(
        FindResourcesManager::LocalEvent::UPDATE_INFO, this);
}

// Context, modules and manager are each tested, as any of them may be gone at shutdown; the base's
// removal runs regardless.
void FindResourcesTab::removeAllGlobalEventHandler() {
    AppContext* ctx = AppContext::currentOrNull();
    if (ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr) {
        if (auto* model = m->find<FindResourcesManager>()) {
            model->removeEventListener<&FindResourcesTab::setData>(FindResourcesManager::LocalEvent::UPDATE_INFO, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void FindResourcesTab::setSelectType(int type) {
    if (type == mType) {
        return;
    }
    mType = type;
    for (int kind : {kDiamond, kVoucher}) {
        const auto& button = mButtons[kind - 1];
        const bool selected = kind == type;
        button->seek<engine::Label>("lblName")->setTextColor(
            Color::convertToColor(selected ? kSelectedColour : kNotSelectedColour));
        button->seekByName("imgSelect")->setVisible(selected);
    }
    setData();
}

void FindResourcesTab::setData() {
    if (mType == 0) {
        return;
    }
    const auto& list = entries();
    mGv->setItemCount(list.size());
    mGv->reloadData();
    mImgEmpty->setVisible(list.empty());
    mLblTitle->setVisible(mType == kDiamond);
    // The emptiness test also guards front(). The rate in the title is that of the first entry,
    // and the title is visible for diamonds alone.
    mLblTitle->setText(list.empty() ? std::string()
                                    : LanguageUtil::getLanguage(50055, hundredthsToText(list.front().getRate())));
}

// Null means the row has no cells built at the moment. The pointer holds only until that row is
// released or built again.
const std::vector<FindResourcesTab::RewardCell>* FindResourcesTab::getRewardCells(size_t index) const {
    auto it = mRewards.find(index);
    return it == mRewards.end() ? nullptr : &it->second;
}

void FindResourcesTab::createAward(size_t index, const FindResourcesVo& vo, engine::Widget& holder) {
    // A row can enter again without having left, after a reload for example; releasing first keeps
    // a second set of clones from piling up.
    releaseRewards(index);
    auto& cells = mRewards[index];
    auto& props = app().modules().get<PropsManager>();
    const bool left = vo.getTimes() > 0;
    double x = 0;
    for (const FindResourcesVo::Award& award : vo.getAwardList()) {
        RewardCell cell;
        cell.ui = mRewardTemplate->clone();
        cell.ui->setVisible(true);
        cell.ui->setPosition(x, 0);
        // Cells stand at 0, kRewardGap, twice kRewardGap and so on, in the order of the award
        // list.
        x += kRewardGap;
        holder.addChild(cell.ui);
        auto tick = cell.ui->seekByName("imgTick");
        tick->setScale(kRewardScale);
        // The tick marks a row with no times left; the grid's effect further down is its opposite
        // and shows while some remain.
        tick->setVisible(!left);
        PropsGrid& grid = PropsGrid::getItem(app(), cell.ui->seekByName("conGrid"));
        grid.setDataByPropsBaseVo(props.getPropsBaseVoByTid(award.tid),
                                  ActivityViewUtil::retrievalCount(award.count, vo.getRate(), mType));
        grid.setScale(kRewardScale);
        grid.setIsShowShadow(true);
        grid.setIsShowEffect(left);
        // Kept so that releaseRewards() can give this very grid back to its cache.
        cell.grid = &grid;
        cells.push_back(std::move(cell));
    }
}

void FindResourcesTab::onItemEnter(size_t index, const engine::Widget::Ptr& item) {
    const auto& list = entries();
    if (index >= list.size()) {
        return;
    }
    const FindResourcesVo& vo = list[index];
    createAward(index, vo, *item->seekByName("conReward"));

    const bool diamond = mType == kDiamond;
    // Kind decides icon and amount together: the diamond icon goes with getDiamond(), the voucher
    // icon with getVoucher().
    const std::string price = HtmlUtil::img(diamond ? kDiamondIcon : kVoucherIcon) +
                              std::to_string(diamond ? vo.getDiamond() : vo.getVoucher()) +
                              LanguageUtil::getLanguage(50051);
    item->seek<engine::RichLabel>("lblPrice")->setText(Color::getColorHtml(kPriceColour, price));

    const bool left = vo.getTimes() > 0;
    auto count = item->seek<engine::Label>("lblCount");
    count->setText(LanguageUtil::getLanguage(19110) + std::to_string(vo.getTimes()));
    count->setVisible(left);

    auto points = item->seek<engine::Label>("lblPoints");
    const auto pointsText =
        ActivityViewUtil::retrievalPointsText(vo.getActivePoint(), vo.getGainActivePoint(), vo.getTimes());
    // No value means there is nothing to say about points; the label is hidden and also emptied,
    // so a reused cell keeps no old text.
    points->setVisible(pointsText.has_value());
    points->setText(pointsText.value_or(std::string()));

    item->seek<engine::Label>("lblName")->setText(std::string(vo.getName()));
    item->seek<engine::Picture>("imgIcon")->loadTexture(URLManager::getBestrongIconById(std::to_string(vo.getIcon())));

    item->seekByName("imgRetrieved")->setVisible(!left);
    auto button = item->seek<engine::Button>("btnGoto");
    button->setVisible(left);
    // Grid cells are used for one row after another. Without this, a cell that served row 0 and
    // now serves row 5 would answer a click for both.
    unbindEvent(button, engine::WidgetEvents::Clicked);
    bindEvent(button, engine::WidgetEvents::Clicked,
              [this, index](const engine::WidgetEvent&) { onClickItemHandler(index); });
}

void FindResourcesTab::onItemLeave(size_t index) { releaseRewards(index); }

void FindResourcesTab::releaseRewards(size_t index) {
    auto it = mRewards.find(index);
    if (it == mRewards.end()) {
        return;
    }
    for (RewardCell& cell : it->second) {
        // The grid is handed back before its parent widget is removed, and the row is erased last
        // because the loop walks its cells.
        if (cell.grid) {
            cell.grid->cache();
        }
        cell.ui->removeFromParent();
    }
    mRewards.erase(it);
}

void FindResourcesTab::releaseAll() {
    // releaseRewards() erases the entry it is given, so the loop takes the first one afresh each
    // time instead of holding an iterator across the erase.
    while (!mRewards.empty()) {
        releaseRewards(mRewards.begin()->first);
    }
}

void FindResourcesTab::onClickItemHandler(size_t index) {
    const auto& list = entries();
    if (index >= list.size() || mType == 0) {
        return; // no record behind the cell: nothing to ask for
    }
    // The id is taken now because the question may be answered after the list has changed, when
    // the same index could mean another entry.
    const int64_t id = list[index].getId();
    auto& model = app().modules().get<FindResourcesManager>();
    // Vouchers are sent without asking. Diamonds ask until the box has stored true through
    // setUpAlertState(); later clicks then fall through to the dispatch at the end.
    if (mType == kDiamond && !model.getUpAlertState()) {
        AlertData data;
        data.type = 2;
        data.content = LanguageUtil::getLanguage(50052);
        data.noLabel = LanguageUtil::getLanguage(50053);
        data.showCheckbox = true;
        data.checkBoxLabel = LanguageUtil::getLanguage(202);
        data.sender = this;
        // Captures the id and not the tab, and names diamonds outright, so the request stays the
        // same even if mType changes while the box is open.
        data.yesCallback = [id] {
            app().globalEvents().dispatchEvent(Event::SEND_GET_LOST_REWARD, int64_t{kDiamond}, id);
        };
        // Refusing sends nothing; it moves the list to voucher prices, and the player has to click
        // again there.
        data.noCallback = [this] { setSelectType(kVoucher); };
        // The box's state stands whichever button follows.
        data.checkBoxCallback = [](bool ticked) {
            app().modules().get<FindResourcesManager>().setUpAlertState(ticked);
        };
        app().modules().get<Alert>().show(std::move(data));
        return;
    }
    app().globalEvents().dispatchEvent(Event::SEND_GET_LOST_REWARD, int64_t{mType}, id);
}
