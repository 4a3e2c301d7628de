/*
 * Fills the costume atlas from FashionManager and turns its clicks into global events. A part and
 * an optional selected tid drive everything: setData, a tab click or a model change leads to
 * updateList, which lays out pooled cells, settles the selection and refreshes the right panel.
 * Each shown cell carries its costume's tid as a parameter, which clicks, selection marks, badges
 * and effects read back. The operate button sends a request or shows a shortage message, and new
 * data comes back through the listeners that active attaches and deactive stops. configUI must run
 * first, because the other methods use the widgets it finds.
 */
#include "game/fashion/view/FashionMapView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/fashion/FashionEvents.h"
#include "game/fashion/model/FashionManager.h"
#include "game/fashion/view/FashionViewUtil.h"
#include "game/message/Message.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsTipsConst.h"

namespace {

// These ids are resolved through LanguageUtil when the text is set. kRemainText is appended to a
// formatted time, while the others stand alone.
constexpr int64_t kNotActiveText = 60106;
constexpr int64_t kSingleStarText = 60107;
constexpr int64_t kPermanentText = 60108;
constexpr int64_t kRemainText = 60109;
constexpr int64_t kActivateText = 60110;
constexpr int64_t kUpStarText = 60111;
constexpr const char* kTabSelected = "component2.Btn_68.png";
constexpr const char* kStarLit = "common2.Icon_55.png";
constexpr const char* kStarUnlit = "common2.Icon_56.png";
// A cell without this parameter is unused: clicks, selection and badges pass over it.
constexpr const char* kTidParam = "tid";
constexpr double kMaterialScale = 0.6;
// The badge sits on the upper right corner of a cell or a tab.
constexpr double kBadgeInset = 10;

int64_t bagCount(int64_t tid) { return app().modules().get<BagManager>().getPropsNumByTid(tid); }

// An expire time of 0 means the costume does not run out. An active costume with a time limit
// gives false here and is treated like one still to be activated.
bool isActivePermanent(const FashionBaseVo& vo) { return vo.getIsActive() && vo.getExpireTime() == 0; }

// The effect may be null, and then nothing is placed. On a widget of 80 by 60 the effect goes to
// (40, 30).
void centre(const engine::Widget::Ptr& effect, const engine::Widget& on) {
    if (effect) {
        effect->setPosition(on.getSize().width / 2, on.getSize().height / 2);
    }
}

} // namespace

std::optional<KeyValueVo> FashionMapView::chooseMaterial(const FashionBaseVo& vo, const FashionManager& model,
                                                         const std::function<int64_t(int64_t)>& held) {
    // Only a permanent costume spends star-up material. A missing row for the next star, as after
    // the last one, gives an empty result.
    if (isActivePermanent(vo)) {
        const FashionUpgradeVo* next = model.getUpgradeVo(vo.getTid(), vo.getStar() + 1);
        return next ? next->getUpgradeProps() : std::nullopt;
    }
    const std::optional<KeyValueVo> permanent = vo.getActivityItem(FashionConst::LimitType::Permanent);
    const std::optional<KeyValueVo> timed = vo.getActivityItem(FashionConst::LimitType::Timeliness);
    // Example: the permanent item needs 1 and the bag has 0, the timed one needs 1 and the bag has
    // 2, so the timed one is returned. With 0 of both, the permanent item is returned and shown as
    // short.
    if (timed && (!permanent || held(permanent->getKey()) < permanent->getValue()) &&
        held(timed->getKey()) >= timed->getValue()) {
        return timed;
    }
    return permanent;
}

// Holding exactly the cost is enough: with a cost of 5, holding 4 gives NotEnough and holding 5
// gives Upgrade or Use. The count is passed in, so the decision depends on its arguments alone.
FashionMapView::OperateAction FashionMapView::decideOperate(const std::optional<KeyValueVo>& material, int64_t held,
                                                            bool activePermanent) {
    if (!material) {
        return OperateAction::None;
    }
    if (held < material->getValue()) {
        return OperateAction::NotEnough;
    }
    return activePermanent ? OperateAction::Upgrade : OperateAction::Use;
}

FashionManager& FashionMapView::model() const { return app().modules().get<FashionManager>(); }

void FashionMapView::configUI() {
    BaseViewT101::configUI();
    setTitle("fashionMap");
    for (Type type : FashionConst::kTypes) {
        // The widget name ends in the enum's integer value, so renumbering the parts means
        // renaming the tabs in the layout.
        mTabBtns.emplace_back(type,
                              getWidget<engine::Button>("btnLeftTab" + std::to_string(static_cast<int>(type))));
    }
    mSvList = getWidget<engine::ScrollView>("svList");
    mTemplateListItem = getWidget("templateListItem");
    mTemplateListItemBase = getWidget("templateListItemBase");
    mTemplateAttItem = getWidget("templateAttItem");
    // The templates stay hidden and serve only as sources for clones and for the sizes used in the
    // layout sums.
    mTemplateListItem->setVisible(false);
    mTemplateListItemBase->setVisible(false);
    mTemplateAttItem->setVisible(false);

    mRightArea = getWidget("rightArea");
    // Searches below the given parent and stops with the widget's name if it is absent. The casts
    // that follow expect the layout to use the matching widget type.
    auto in = [](const engine::Widget::Ptr& parent, std::string_view name) {
        engine::Widget::Ptr w = parent->seekByName(name);
        GAME_ASSERT(w != nullptr, std::string("FashionMapView: no widget ") + std::string(name));
        return w;
    };
    mLabName = std::dynamic_pointer_cast<engine::Label>(in(mRightArea, "labName"));
    mRightStarArea = in(mRightArea, "rightStarArea");
    // Star n is stored at index n - 1, which updateRightPanel and onUpgradeSuccess rely on.
    for (int i = 1; i <= FashionConst::MAX_STAR_NUM; ++i) {
        mRightStars.push_back(std::dynamic_pointer_cast<engine::Picture>(in(mRightStarArea, "imgStar" + std::to_string(i))));
    }
    mLabNoActive = std::dynamic_pointer_cast<engine::Label>(in(mRightArea, "labNoActive"));
    mFightArea = in(mRightArea, "fightArea");
    mLabTotalFight = std::dynamic_pointer_cast<engine::Label>(in(mFightArea, "labTotalFight"));
    mFightAddArea = in(mFightArea, "addArea");
    mLabAdd = std::dynamic_pointer_cast<engine::Label>(in(mFightAddArea, "labAdd"));
    mAttArea = in(mRightArea, "attArea");
    mTimeLimitArea = in(mRightArea, "timeLimitArea");
    mLabTimeLimit = std::dynamic_pointer_cast<engine::Label>(in(mTimeLimitArea, "labTimeLimit"));
    mOperateArea = in(mRightArea, "operateArea");
    mMaterialItem = in(mOperateArea, "materialItem");
    mLabNum = std::dynamic_pointer_cast<engine::RichLabel>(in(mMaterialItem, "labNum"));
    mBtnOperate = std::dynamic_pointer_cast<engine::Button>(in(mOperateArea, "btnOperate"));
    mMaxArea = in(mRightArea, "maxArea");
    mRightArea->setVisible(false);
}

void FashionMapView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    FashionManager& m = model();
    // Both listener lists are filled together on the first opening, so testing one is enough.
    // deactive only stops them, and later openings restart the same entries instead of adding them
    // twice.
    if (mModelListeners.empty()) {
        mModelListeners.addEvent<&FashionMapView::onListChange>(m, FashionManager::LocalEvent::LIST_CHANGE, this);
        mModelListeners.addEvent<&FashionMapView::onFightChange>(m, FashionManager::LocalEvent::NOW_SELECT_FIGHT_CHANGE,
                                                                 this);
        mModelListeners.addEvent<&FashionMapView::onThingTipChange>(m, FashionManager::LocalEvent::THING_TIP_CHANGE,
                                                                    this);
        BagManager& bag = app().modules().get<BagManager>();
        mBagListeners.addEvent<&FashionMapView::onBagChange>(bag, BagBaseManager::EventName::INIT_COMPLETE, this);
        mBagListeners.addEvent<&FashionMapView::onBagChange>(bag, BagBaseManager::EventName::UPDATE_COMPLETE, this);
    } else {
        mModelListeners.startAll(m);
        mBagListeners.startAll(app().modules().get<BagManager>());
    }
}

bool FashionMapView::deactive() {
    mModelListeners.stopAll();
    mBagListeners.stopAll();
    // The borrowed material grid is given back on closing, so a closed window does not keep hold
    // of it.
    hideMaterial();
    return BaseViewT101::deactive();
}

void FashionMapView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    for (const auto& [type, button] : mTabBtns) {
        // A structured binding cannot be captured by name in a lambda before C++20, so the part is
        // copied first. The copy also outlives the loop.
        const Type part = type;
        bindEvent(button, engine::WidgetEvents::Clicked, [this, part](const engine::WidgetEvent&) { onClickTab(part); });
    }
    bindEvent<&FashionMapView::onClickOperate>(mBtnOperate, engine::WidgetEvents::Clicked);
    // Covers cells that updateList created while the window was not active. Those created later
    // are bound as they are made.
    for (const engine::Widget::Ptr& cell : mCells) {
        bindCell(cell);
    }
}

void FashionMapView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    addGlobalEventHandler<&FashionMapView::onUpgradeSuccess>(Event::FASHION_UPGRADE_SUCCESS);
}

void FashionMapView::bindCell(const engine::Widget::Ptr& cell) {
    // A weak pointer keeps the cell from owning itself through its own handler.
    std::weak_ptr<engine::Widget> weak = cell;
    bindEvent(cell, engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
        engine::Widget::Ptr c = weak.lock();
        // The tid is read at the click, not at binding, because a pooled cell shows different
        // costumes over time.
        if (c && c->hasParam(kTidParam)) {
            onClickCell(c->getParamInt(kTidParam));
        }
    });
}

// Needs configUI to have filled the tabs. The reference points into mTabBtns.
const std::shared_ptr<engine::Button>& FashionMapView::getTabBtn(Type type) const {
    auto it = std::find_if(mTabBtns.begin(), mTabBtns.end(), [type](const auto& e) { return e.first == type; });
    GAME_ASSERT(it != mTabBtns.end(), "FashionMapView: no tab of the part");
    return it->second;
}

void FashionMapView::setData(std::optional<Type> type, std::optional<int64_t> tid, bool autoSelect) {
    if (type) {
        mNowSelectType = *type;
    }
    // Set before updateList, which keeps a given tid and picks the first costume when there is
    // none.
    mNowSelectTid = tid;
    if (type) {
        updateTabState();
        updateList();
    }
    updateTabThingTip();
    // Runs last because it can override both arguments: with a red dot on Hair, a call for Head
    // and tid 12 ends on Hair with a dotted costume selected. With no dot, the requested part and
    // costume stay.
    if (autoSelect) {
        jumpToThingTip();
    }
}

void FashionMapView::updateTabState() {
    for (const auto& [type, button] : mTabBtns) {
        button->loadTextures(type == mNowSelectType ? kTabSelected : "");
    }
}

void FashionMapView::updateTabThingTip() {
    const FashionManager& m = model();
    for (const auto& [type, button] : mTabBtns) {
        if (m.getThingTipByType(type)) {
            ThingTipIcon::show(button, button->getSize().width - kBadgeInset, kBadgeInset);
        } else {
            ThingTipIcon::hide(button);
        }
    }
}

// Rows and cells are pooled: the lists grow to the largest size needed, and surplus entries are
// hidden and reused. It runs again on every LIST_CHANGE, so the current selection has to survive
// it.
void FashionMapView::updateList() {
    FashionManager& m = model();
    for (const engine::Widget::Ptr& bg : mRowBgs) {
        bg->setVisible(false);
    }
    const std::vector<int64_t> list = m.getShowTidListByType(mNowSelectType, true);
    // Rounds up to whole rows: 7 costumes give (7 + 2) / 3 = 3 rows, and an empty list gives 0.
    const size_t rows = (list.size() + kCellsPerRow - 1) / kCellsPerRow;
    const double rowHeight = mTemplateListItemBase->getSize().height;
    while (mRowBgs.size() < rows) {
        engine::Widget::Ptr bg = mTemplateListItemBase->clone();
        // The count before the push is the new strip's row index, so the third strip lies two row
        // heights down.
        bg->setPosition(0, static_cast<double>(mRowBgs.size()) * rowHeight);
        mSvList->addChild(bg);
        mRowBgs.push_back(std::move(bg));
    }
    for (size_t i = 0; i < rows; ++i) {
        mRowBgs[i]->setVisible(true);
    }
    const engine::Size inner = mSvList->getInnerContainerSize();
    mSvList->setInnerContainerSize({inner.width, static_cast<double>(rows) * rowHeight});
    // Old tids are removed as well as hidden, so that a leftover cell cannot match a lookup or
    // take the selection mark.
    for (const engine::Widget::Ptr& cell : mCells) {
        cell->setVisible(false);
        cell->removeParam(kTidParam);
    }
    // An existing selection refreshes the panel here. Without one, the panel waits until the loop
    // below has found the first costume.
    if (mNowSelectTid) {
        updateRightPanel();
    }
    const double cellWidth = mTemplateListItem->getSize().width;
    // The space left over is split into equal gaps, one more than there are cells. With a strip
    // 340 wide and cells of 100, the gap is 40 / 4 = 10 and the columns start at 10, 120 and 230.
    const double gap = (mTemplateListItemBase->getSize().width - cellWidth * kCellsPerRow) / (kCellsPerRow + 1);
    for (size_t i = 0; i < list.size(); ++i) {
        const FashionBaseVo* vo = m.getDataByTid(list[i]);
        if (vo == nullptr) {
            continue;
        }
        if (mCells.size() <= i) {
            engine::Widget::Ptr cell = mTemplateListItem->clone();
            mSvList->addChild(cell);
            mCells.push_back(cell);
            // While the window is inactive, binding is left to bindAllEvents, which goes through
            // all the cells.
            if (isActived()) {
                bindCell(cell);
            }
        }
        const engine::Widget::Ptr& cell = mCells[i];
        const size_t col = i % kCellsPerRow;
        const size_t row = i / kCellsPerRow;
        cell->setPosition(gap + static_cast<double>(col) * (cellWidth + gap),
                          static_cast<double>(row) * rowHeight + (rowHeight - cell->getSize().height) / 2);
        fillCell(cell, *vo);
        cell->setParam(kTidParam, list[i]);
        cell->setVisible(true);
        // Only the first costume with data gets here, since the selection is set from then on.
        // updateSelect also clears the mark on cells not yet refilled, which have no tid at this
        // point.
        if (!mNowSelectTid) {
            mNowSelectTid = list[i];
            updateSelect();
            updateRightPanel();
        } else {
            cell->seek<engine::Widget>("imgSelect")->setVisible(list[i] == *mNowSelectTid);
        }
    }
    // An empty part drops even a tid passed in by the opener, along with the panel and the
    // material.
    if (list.empty()) {
        mNowSelectTid.reset();
        mRightArea->setVisible(false);
        hideMaterial();
    }
    // Has to follow the loop, since the badges are looked up by the tids just stored on the cells.
    updateCellThingTip();
    // Sent after each rebuild with a selection, not only after a click, so handlers can receive
    // the same tid repeatedly.
    if (mNowSelectTid) {
        app().globalEvents().dispatchEvent(Event::FASHION_CLICK_NEW, *mNowSelectTid);
    }
}

void FashionMapView::fillCell(const engine::Widget::Ptr& cell, const FashionBaseVo& vo) {
    cell->seek<engine::Picture>("imgIcon")->loadTexture(URLManager::getFashionIconURL(std::to_string(vo.getIcon())));
    const bool active = vo.getIsActive();
    cell->seek<engine::Widget>("noActiveArea")->setVisible(!active);
    engine::Widget::Ptr activeArea = cell->seek<engine::Widget>("activeArea");
    activeArea->setVisible(active);
    // The rest lies inside the hidden active area, so its old contents can stay until the costume
    // is active.
    if (!active) {
        return;
    }
    activeArea->seek<engine::Widget>("imgIsWear")->setVisible(vo.getIsWearing());
    activeArea->seek<engine::Widget>("imgTimeLimit")->setVisible(vo.getExpireTime() != 0);
    engine::Widget::Ptr starArea = activeArea->seek<engine::Widget>("starArea");
    starArea->setVisible(vo.getIsCanUpgrade());
    // Stars are shown or hidden here, not swapped between lit and unlit: star 3 shows the first
    // three pictures.
    for (int i = 1; i <= FashionConst::MAX_STAR_NUM; ++i) {
        starArea->seek<engine::Widget>("imgStar" + std::to_string(i))->setVisible(i <= vo.getStar());
    }
}

// Returns null when the costume is not in the list now shown, for example after a change of tab.
engine::Widget::Ptr FashionMapView::findCell(int64_t tid) const {
    for (const engine::Widget::Ptr& cell : mCells) {
        if (cell->isVisible() && cell->hasParam(kTidParam) && cell->getParamInt(kTidParam) == tid) {
            return cell;
        }
    }
    return nullptr;
}

void FashionMapView::updateSelect() {
    for (const engine::Widget::Ptr& cell : mCells) {
        const bool selected =
            mNowSelectTid && cell->hasParam(kTidParam) && cell->getParamInt(kTidParam) == *mNowSelectTid;
        cell->seek<engine::Widget>("imgSelect")->setVisible(selected);
    }
}

void FashionMapView::updateCellThingTip() {
    const FashionManager& m = model();
    for (const engine::Widget::Ptr& cell : mCells) {
        if (cell->isVisible() && cell->hasParam(kTidParam) &&
            m.getThingTipByTypeAndTid(mNowSelectType, cell->getParamInt(kTidParam))) {
            ThingTipIcon::show(cell, cell->getSize().width - kBadgeInset, kBadgeInset);
        } else {
            ThingTipIcon::hide(cell);
        }
    }
}

// A red dot change touches only the badges. The list, the selection and the panel stay as they
// are.
void FashionMapView::onThingTipChange() {
    updateTabThingTip();
    updateCellThingTip();
}

void FashionMapView::updateRightPanel() {
    const FashionBaseVo* vo = mNowSelectTid ? model().getDataByTid(*mNowSelectTid) : nullptr;
    mRightArea->setVisible(vo != nullptr);
    // Reached with no selection or with a tid the model does not know. The material goes too, so
    // the operate button has nothing to act on.
    if (vo == nullptr) {
        hideMaterial();
        return;
    }
    FashionViewUtil::setName(*mLabName, *vo);
    const bool active = vo->getIsActive();
    const int maxStar = vo->getMaxStar();
    mRightStarArea->setVisible(active && maxStar > 1);
    // With a top star of 3 and a present star of 2, pictures 1 to 3 show, the first two lit, and
    // the rest are hidden.
    for (int i = 1; i <= FashionConst::MAX_STAR_NUM; ++i) {
        const std::shared_ptr<engine::Picture>& star = mRightStars[static_cast<size_t>(i - 1)];
        star->setVisible(i <= maxStar);
        star->loadTexture(i <= vo->getStar() ? kStarLit : kStarUnlit);
    }
    // Takes the place of the star row. The text for an inactive costume wins over the single-star
    // text when both apply.
    mLabNoActive->setVisible(!active || maxStar == 1);
    mLabNoActive->setText(LanguageUtil::getLanguage(!active ? kNotActiveText : kSingleStarText));
    updateFight();
    updateAttList(*vo);
    mTimeLimitArea->setVisible(active);
    if (active) {
        if (vo->getExpireTime() == 0) {
            mLabTimeLimit->setText(LanguageUtil::getLanguage(kPermanentText));
        } else {
            // Computed at each refresh; it does not count down by itself.
            const int64_t left = vo->getExpireTime() - app().gameManager().getClientTime();
            mLabTimeLimit->setText(TimeUtil::secondChineseTime1(left) + LanguageUtil::getLanguage(kRemainText));
        }
    }
    updateOperate(*vo);
    // Needs both conditions, so a costume that cannot be upgraded does not show the maximum mark.
    mMaxArea->setVisible(vo->getIsCanUpgrade() && vo->getIsMaxStar());
}

void FashionMapView::updateFight() {
    const FashionBaseVo* vo = mNowSelectTid ? model().getDataByTid(*mNowSelectTid) : nullptr;
    // The figures belong to the model's selection, not to a tid passed from here. When they
    // change, NOW_SELECT_FIGHT_CHANGE calls this method again. With 1200 now and 1350 next, an
    // active costume shows a rise of 150.
    const auto [fight, nextFight] = model().getNowSelectFight();
    mLabTotalFight->setText(std::to_string(fight));
    const bool rise = vo != nullptr && vo->getIsActive() && nextFight > fight;
    mFightAddArea->setVisible(rise);
    if (rise) {
        mLabAdd->setText(std::to_string(nextFight - fight));
    }
}

void FashionMapView::updateAttList(const FashionBaseVo& vo) {
    for (const engine::Widget::Ptr& row : mAttRows) {
        row->setVisible(false);
    }
    const FashionManager& m = model();
    const bool active = vo.getIsActive();
    // An inactive costume previews its first star, an active one shows its present star. Without
    // upgrade data the rows stay hidden.
    const FashionUpgradeVo* star = m.getUpgradeVo(vo.getTid(), active ? vo.getStar() : 1);
    if (star == nullptr) {
        return;
    }
    const FashionUpgradeVo* next = active ? m.getUpgradeVo(vo.getTid(), vo.getStar() + 1) : nullptr;
    const std::vector<KeyValueVo> atts = AttConst::sortAttList(star->getAttList());
    for (size_t i = 0; i < atts.size(); ++i) {
        engine::Widget::Ptr row = FashionViewUtil::takeRow(mAttRows, i, mTemplateAttItem, mAttArea);
        FashionViewUtil::fillAttRow(*row, atts[i]);
        std::optional<int64_t> rise;
        if (next != nullptr) {
            // Matched by key, since the two lists need not share an order. A value of 100 now and
            // 130 next gives a rise of 30; an equal or lower value shows none.
            for (const KeyValueVo& n : next->getAttList()) {
                if (n.getKey() == atts[i].getKey() && n.getValue() > atts[i].getValue()) {
                    rise = n.getValue() - atts[i].getValue();
                }
            }
        }
        engine::Widget::Ptr addArea = row->seek<engine::Widget>("addArea");
        addArea->setVisible(rise.has_value());
        if (rise) {
            addArea->seek<engine::Label>("labAddValue")
                ->setText(AttConst::autoConvertAttValueStr(atts[i].getKey(), static_cast<double>(*rise)));
        }
        row->setVisible(true);
    }
}

void FashionMapView::updateOperate(const FashionBaseVo& vo) {
    // Hidden only for an active costume at its top star. An inactive one keeps the area for its
    // activation.
    const bool show = !vo.getIsMaxStar() || !vo.getIsActive();
    mOperateArea->setVisible(show);
    if (!show) {
        hideMaterial();
        return;
    }
    mMaterial = chooseMaterial(vo, model(), bagCount);
    mBtnOperate->setTitleText(LanguageUtil::getLanguage(isActivePermanent(vo) ? kUpStarText : kActivateText));
    // The area stays visible without a material, but the grid and the count are cleared, and
    // onClickOperate returns at once.
    if (!mMaterial) {
        if (mMaterialGrid.grid != nullptr) {
            mMaterialGrid.giveBack();
        }
        mLabNum->setText("");
        return;
    }
    bool fresh = false;
    PropsGrid& grid = mMaterialGrid.take(app(), mMaterialItem, fresh);
    grid.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(mMaterial->getKey()));
    grid.setScale(kMaterialScale);
    // The grid's own number is switched off because labNum shows held against needed.
    grid.setIsShowNumLabel(false);
    updateMaterialNum();
}

// Also the bag listener's entry, so it can run with no material. It redraws the count and leaves
// the choice of item to updateOperate. Holding 3 of 5 gives a red 3 followed by /5.
void FashionMapView::updateMaterialNum() {
    if (!mMaterial) {
        return;
    }
    const int64_t held = bagCount(mMaterial->getKey());
    const std::string_view colour = held < mMaterial->getValue() ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr();
    mLabNum->setText(HtmlUtil::color(std::to_string(held), colour) + "/" + std::to_string(mMaterial->getValue()));
}

// May be called with no grid held. Clearing mMaterial also turns later bag updates and operate
// clicks into no-ops.
void FashionMapView::hideMaterial() {
    if (mMaterialGrid.grid != nullptr) {
        mMaterialGrid.giveBack();
    }
    mMaterial.reset();
}

void FashionMapView::onClickCell(int64_t tid) {
    mNowSelectTid = tid;
    updateSelect();
    updateRightPanel();
    app().globalEvents().dispatchEvent(Event::FASHION_CLICK_NEW, tid);
}

// The selection is cleared before updateList so that it picks the new part's first costume. A
// costume with a red dot then replaces that choice, in which case FASHION_CLICK_NEW goes out
// twice.
void FashionMapView::showType(Type type) {
    mNowSelectType = type;
    mNowSelectTid.reset();
    updateTabState();
    updateList();
    selectFirstThingTipCell();
}

void FashionMapView::onClickTab(Type type) {
    // Clicking the open tab keeps the selected costume, which showType would reset.
    if (type == mNowSelectType) {
        return;
    }
    showType(type);
}

// Cells follow list order, so the first match is the earliest costume. With no match, the choice
// made by updateList stands.
void FashionMapView::selectFirstThingTipCell() {
    const FashionManager& m = model();
    for (const engine::Widget::Ptr& cell : mCells) {
        if (cell->isVisible() && cell->hasParam(kTidParam) &&
            m.getThingTipByTypeAndTid(mNowSelectType, cell->getParamInt(kTidParam))) {
            onClickCell(cell->getParamInt(kTidParam));
            return;
        }
    }
}

void FashionMapView::jumpToThingTip() {
    // The order of this list is the priority among parts with red dots. showType is called
    // directly, so the jump also works when that part is already open.
    for (Type type : {Type::Hair, Type::Head, Type::Cloth, Type::Pants}) {
        if (model().getThingTipByType(type)) {
            showType(type);
            return;
        }
    }
}

void FashionMapView::onClickOperate() {
    if (!mMaterial || !mNowSelectTid) {
        return;
    }
    const FashionBaseVo* vo = model().getDataByTid(*mNowSelectTid);
    if (vo == nullptr) {
        return;
    }
    // Copied first, because a handler that refreshes the panel during a dispatch can replace
    // mMaterial.
    const int64_t itemTid = mMaterial->getKey();
    // The bag is counted again at the click, so the decision does not depend on the number last
    // drawn.
    switch (decideOperate(mMaterial, bagCount(itemTid), isActivePermanent(*vo))) {
    case OperateAction::None: break;
    case OperateAction::NotEnough: {
        const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(itemTid);
        app().modules().get<Message>().show(std::string(item ? item->getName() : std::string_view()) + "不足");
        PropsConst::openPropsTipsAndAccess(itemTid);
        break;
    }
    // Only a request: the stars shown here change once the model reports new data.
    case OperateAction::Upgrade: app().globalEvents().dispatchEvent(Event::FASHION_UPGRADE, *mNowSelectTid); break;
    case OperateAction::Use:
        app().globalEvents().dispatchEvent(Event::DIRECT_USE_PROPS_BY_TID, itemTid, std::optional<int64_t>());
        break;
    }
}

// Plays effects only and leaves the refresh to LIST_CHANGE. A success for a costume no longer
// selected is ignored.
void FashionMapView::onUpgradeSuccess(const int64_t& tid, const int& star) {
    if (!mNowSelectTid || tid != *mNowSelectTid) {
        return;
    }
    UIEffectManager& effects = app().modules().get<UIEffectManager>();
    // Guards the index below: star 3 uses index 2, while star 0 would wrap to a huge unsigned
    // value.
    if (star >= 1 && star <= FashionConst::MAX_STAR_NUM) {
        const std::shared_ptr<engine::Picture>& image = mRightStars[static_cast<size_t>(star - 1)];
        centre(effects.play(kUpStarEffect, image), *image);
    }
    if (engine::Widget::Ptr cell = findCell(tid)) {
        centre(effects.play(kCellEffect, cell), *cell);
    }
}
