/*
 * Runs a page on which a group's worn pieces must all reach a needed level before the group can
 * take its next step. setShowType gives the cells their positions, setEquipItemState reads the
 * levels, and updateViewShow draws what describe answers. A detail update enters that path again
 * at setEquipItemState, while a bag update refreshes only counts and tips. A click on the upgrade
 * button asks describe anew, checks levels, then fixed materials, then added pieces, and passes
 * the result to send. mNowViewType holds the shown group; while it is empty, drawing and clicking
 * do nothing.
 */
#include "game/equip/view/tab/EquipGroupStepPage.h"

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equip/EquipEvents.h"
#include "game/message/Message.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsTipsConst.h"

namespace {

constexpr double kEquipGroupStepPageGridScale = 0.9;
// Rows below a column's title; the single list has none.
constexpr double kColumnRowsTop = 40;

} // namespace

void EquipGroupStepPage::configUI() {
    for (size_t i = 0; i < EQUIP_ITEM_COUNT; ++i) {
        mCells[i].ui = getWidget("cell" + std::to_string(i + 1));
        // The label stays blank until setEquipItemState has read the worn pieces.
        mCells[i].ui->seek<engine::Label>("labLv")->setText("");
    }
    mImgStep = getWidget<engine::Picture>("imgStep");
    mRlblCondition = getWidget<engine::RichLabel>("rlblCondition");
    mUpgradeArea = getWidget("upgradeArea");
    mMaterialArea = getWidget("materialArea");
    mBtnUpgrade = getWidget<engine::Button>("btnUpgrade");
    mCompareArea = getWidget("compareArea");
    mPrevCol = getWidget("prevCol");
    mNextCol = getWidget("nextCol");
    mSingleCon = getWidget("singleCon");
    mImgMax = getWidget("imgMax");
    mAttTemplate = getWidget("templateAtt");
    mAttTemplate->setVisible(false);
    auto material = getWidget("templateMaterial");
    material->setVisible(false);
    // consumeMaxNum has to cover the longest cost list: drawing and the click check both walk
    // these cells, so an entry beyond them would be neither shown nor tested.
    for (size_t i = 0; i < consumeMaxNum(); ++i) {
        MaterialCell& cell = mMaterials.emplace_back();
        cell.ui = material->clone();
        cell.ui->setName("material" + std::to_string(i + 1));
        mMaterialArea->addChild(cell.ui);
    }
    // The medium pages show the slots without their name.
    mAddRow = std::make_unique<AddEquipSlotRow>(*this, getWidget("templateAddSlot"), false);
    // The parts that depend on the step's state start hidden, and updateViewShow turns on those
    // the state calls for.
    const std::shared_ptr<engine::Widget> hidden[] = {mImgStep, mRlblCondition, mUpgradeArea, mCompareArea, mImgMax};
    for (const auto& w : hidden) {
        w->setVisible(false);
    }
}

void EquipGroupStepPage::active(const ViewArgs& args) { View::active(args); }

bool EquipGroupStepPage::deactive() {
    const bool done = View::deactive();
    // The blink's completion callback captures this and starts the next tween, so it must not run
    // on after the page closes. A stopped fade can leave the text half transparent, hence the
    // opacity reset.
    TweenLite::killTweenOf(mRlblCondition);
    mRlblCondition->setOpacity(1);
    for (MaterialCell& cell : mMaterials) {
        cell.ui->setVisible(false);
        // A tid of 0 marks a cell as unused; the count refresh and the click check skip it.
        cell.tid = cell.need = 0;
        cell.grid.giveBack();
    }
    resetView();
    return done;
}

void EquipGroupStepPage::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&EquipGroupStepPage::onClickUpgradeBtnHandler>(mBtnUpgrade, engine::WidgetEvents::Clicked);
}

void EquipGroupStepPage::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipGroupStepPage::onEquipDetailHandler>(Event::UPDATE_EQUIP_DETAIL);
    addGlobalEventHandler<&EquipGroupStepPage::onSelectListChangeHandler>(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    app().modules().get<BagManager>().addEventListener<&EquipGroupStepPage::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void EquipGroupStepPage::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // Removal may run when the application context or its modules are already gone, so each step
    // of the lookup accepts null.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
    if (BagManager* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipGroupStepPage::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                          this);
    }
}

void EquipGroupStepPage::resetView() {
    // Emptying the type makes the next setShowType fill the page again even for the same group;
    // otherwise its equality test would return at once.
    mNowViewType.reset();
    onResetView();
}

void EquipGroupStepPage::setShowType(int64_t type) {
    // The group already shown is not filled again, so changes to its pieces have to come through
    // setEquipItemState.
    if (mNowViewType == int(type)) {
        return;
    }
    // Type 0 stands for no group: the type is emptied, while cells and drawing stay as they are
    // and onShowTypeChanged is not called.
    if (type == 0) {
        mNowViewType.reset();
        return;
    }
    // Set before the cells are read, because updateViewShow, at the end of setEquipItemState,
    // returns while the type is empty.
    mNowViewType = int(type);
    const std::vector<int> positions = positionsOf(int(type));
    for (size_t i = 0; i < mCells.size(); ++i) {
        Cell& cell = mCells[i];
        cell.pos = i < positions.size() ? positions[i] : 0;
        // Emptied so that onShowTypeChanged, which runs before the new levels are read, cannot
        // take the previous group's level for this position.
        cell.lv.reset();
        auto pic = cell.ui->seek<engine::Picture>("imgPos");
        pic->loadTexture("common2.EquipTypeIcon" + std::to_string(cell.pos) + "_1.png");
        pic->sizeToImage();
    }
    onShowTypeChanged();
    setEquipItemState();
}

const EquipDataVo* EquipGroupStepPage::recordAt(int pos, std::shared_ptr<const PropsVo>* wornOut) const {
    // Position 0, given to cells without a position, skips the lookup and counts as nothing worn.
    std::shared_ptr<const PropsVo> worn =
        pos ? app().modules().get<RoleEquipManager>().getEquipByPos(pageZsLv(), pos) : nullptr;
    // The piece is handed out even when it has no record, so a caller can tell an empty position
    // from one whose record is missing.
    if (wornOut) {
        *wornOut = worn;
    }
    return EquipTierCells::wornRecord(worn.get());
}

void EquipGroupStepPage::setEquipItemState() {
    for (Cell& cell : mCells) {
        std::shared_ptr<const PropsVo> worn;
        const EquipDataVo* record = recordAt(cell.pos, &worn);
        // Nothing worn and a missing record both count as level 0 and therefore fail any needed
        // level above 0. An empty cell.lv is left to mean not read yet.
        const int lv = record ? levelOf(*record) : 0;
        // Called before cell.lv is updated, so onCellRead has to take the level from the record it
        // is given.
        onCellRead(worn.get(), record);
        cell.ui->seek<engine::Label>("labLv")->setText(std::to_string(lv) + levelSuffix());
        cell.lv = lv;
    }
    // Drawn once after the loop, when every cell has its new level, so describe does not see a mix
    // of old and new ones.
    updateViewShow();
}

void EquipGroupStepPage::updateViewShow() {
    if (!mNowViewType) {
        return;
    }
    const StepShow show = describe();
    // Without a state, the previous drawing stays untouched.
    if (show.state == State::None) {
        return;
    }
    const bool first = show.state == State::First;
    // First and Later are the states with a step still to take, so only they show the condition,
    // the costs and the button. Done and MaxOnly show the maximum picture instead.
    const bool open = first || show.state == State::Later;
    mImgStep->setVisible(true);
    mImgStep->loadTexture(show.stepPicture);
    mRlblCondition->setVisible(open);
    mUpgradeArea->setVisible(open);
    mCompareArea->setVisible(show.state == State::Later);
    mImgMax->setVisible(show.state == State::Done || show.state == State::MaxOnly);
    if (open) {
        const std::string line = groupWord(*mNowViewType) + LanguageUtil::getLanguage(kCondText) + show.conditionLevel +
                                 " " + LanguageUtil::getLanguage(first ? kFirstText : kLaterText) +
                                 LanguageUtil::getLanguage(kCondEndText);
        mRlblCondition->setText(HtmlUtil::color(line, kConditionColor));
        mBtnUpgrade->seek<engine::Label>("lab")->setText(
            LanguageUtil::getLanguage(first ? kFirstBtnText : kLaterBtnText));
    }
    // Rows are kept between draws. All are hidden first and getAttItem shows those in use: if six
    // exist and four are needed, two stay hidden.
    for (const auto& row : mAttRows) {
        row->setVisible(false);
    }
    // The index runs on across both columns. If the previous column uses rows 0 to 2, the next
    // column starts at row 3 instead of pulling those rows over.
    size_t index = 0;
    if (show.state == State::Later) {
        drawTitles(mPrevCol, mNextCol);
        if (show.prevAtts) {
            fillList(index, mPrevCol, *show.prevAtts, nullptr);
        }
        if (show.atts) {
            // Only the next column is compared with the previous attributes, so the increases
            // appear there. Without previous attributes it is drawn with no increases.
            fillList(index, mNextCol, *show.atts, show.prevAtts);
        }
    } else if (show.atts) {
        fillList(index, mSingleCon, *show.atts, nullptr);
    }
    if (open) {
        drawMaterials(show);
    }
    checkAddItemThingTip();
}

void EquipGroupStepPage::fillList(size_t& index, const std::shared_ptr<engine::Widget>& parent,
                                  const std::vector<KeyValueVo>& atts, const std::vector<KeyValueVo>* compare) {
    const double top = parent == mSingleCon ? 0 : kColumnRowsTop;
    const double height = mAttTemplate->getSize().height;
    const std::vector<KeyValueVo> sorted = AttConst::sortAttList(atts);
    for (size_t i = 0; i < sorted.size(); ++i) {
        const KeyValueVo* other = nullptr;
        if (compare) {
            // Matched by key, not by place, since the two lists need not have the same order or
            // length. An attribute missing from the other list is drawn without an increase.
            for (const KeyValueVo& kv : *compare) {
                if (kv.getKey() == sorted[i].getKey()) {
                    other = &kv;
                    break;
                }
            }
        }
        // index picks the row widget, while i places it within its own column. With rows 30 high
        // and three already used, the second column's first two rows are widgets 3 and 4 at y 40
        // and 70.
        getAttItem(index++, parent, sorted[i], other)->setPosition(0, top + double(i) * height);
    }
}

std::shared_ptr<engine::Widget> EquipGroupStepPage::getAttItem(size_t index,
                                                               const std::shared_ptr<engine::Widget>& parent,
                                                               const KeyValueVo& data, const KeyValueVo* compare) {
    // Rows are cloned only when an index first needs them. The reference below is taken after this
    // loop, because push_back may move the elements.
    while (mAttRows.size() <= index) {
        auto row = mAttTemplate->clone();
        row->setName("att" + std::to_string(mAttRows.size() + 1));
        mAttRows.push_back(row);
    }
    auto& row = mAttRows[index];
    // A row may still hang in another column from an earlier state, so it is moved when the parent
    // differs. mAttRows keeps it alive in between.
    if (row->getParent() != parent.get()) {
        row->removeFromParent();
        parent->addChild(row);
    }
    row->setVisible(true);
    auto name = row->seek<engine::Label>("labName");
    name->setText(AttConst::getAttStr(data.getKey()));
    Color::setLabelColor(*name, AttConst::getTypeColorByType(data.getKey()));
    auto value = row->seek<engine::Label>("labValue");
    value->setText(AttConst::autoConvertAttValueStr(data.getKey(), double(data.getValue())));
    Color::setLabelColor(*value, AttConst::getValueColorByType(data.getKey()));
    auto add = row->seek<engine::Label>("labAdd");
    // Only a gain is shown: 120 against 100 shows 20, while an equal or lower value, or nothing to
    // compare with, hides the label. Hiding it each time matters because the row may carry an
    // older gain.
    const bool rises = compare && data.getValue() > compare->getValue();
    add->setVisible(rises);
    if (rises) {
        add->setText(AttConst::autoConvertAttValueStr(data.getKey(), double(data.getValue() - compare->getValue())));
    }
    return row;
}

void EquipGroupStepPage::drawMaterials(const StepShow& show) {
    // A lasting empty list lets the reference below bind without copying the costs, and gives a
    // missing cost list the same path as an empty one.
    static const std::vector<KeyValueVo> kNone;
    const std::vector<KeyValueVo>& consume = show.consume ? *show.consume : kNone;
    PropsManager& props = app().modules().get<PropsManager>();
    double x = 0;
    for (size_t i = 0; i < mMaterials.size(); ++i) {
        MaterialCell& cell = mMaterials[i];
        if (i >= consume.size()) {
            // Cells beyond the cost list are cleared, not just hidden, so an earlier step's
            // material is no longer counted or demanded on a click.
            cell.ui->setVisible(false);
            cell.tid = cell.need = 0;
            cell.grid.giveBack();
            continue;
        }
        cell.tid = consume[i].getKey();
        cell.need = consume[i].getValue();
        cell.ui->setVisible(true);
        cell.ui->setPosition(x, 0);
        x += cell.ui->getSize().width;
        // The grid is not owned here, and an expired token means that the pointer may no longer be
        // used. A grid taken anew needs its scale and label set again; its own number is off
        // because labNum shows held and needed amounts.
        if (!cell.grid.grid || cell.grid.token.expired()) {
            cell.grid.grid = &PropsGrid::getItem(app(), cell.ui->seekByName("itemCon"));
            cell.grid.token = cell.grid.grid->lifetimeToken();
            cell.grid.grid->setScale(kEquipGroupStepPageGridScale);
            cell.grid.grid->setIsShowNumLabel(false);
        }
        cell.grid.grid->setDataByPropsBaseVo(props.getPropsBaseVoByTid(cell.tid));
    }
    // x has grown only by the cells in use, so two materials of width 80 put the first added slot
    // at 160.
    const double right = mAddRow->build(show.adds, x, 0);
    mMaterialArea->setSize({right, mMaterialArea->getSize().height});
    updateMaterialItemNum();
}

void EquipGroupStepPage::updateMaterialItemNum() {
    const BagManager& bag = app().modules().get<BagManager>();
    // Works from the tid and need stored at the last draw, so a bag change can refresh the numbers
    // without calling describe.
    for (const MaterialCell& cell : mMaterials) {
        if (!cell.tid) {
            continue;
        }
        const int64_t have = bag.getPropsNumByTid(cell.tid);
        auto num = cell.ui->seek<engine::Label>("labNum");
        num->setText(std::to_string(have) + "/" + std::to_string(cell.need));
        // Holding exactly the needed number counts as enough: 5/5 is green and 4/5 is red.
        Color::setLabelColor(*num, have < cell.need ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
    }
}

void EquipGroupStepPage::checkAddItemThingTip() {
    // The type is tested first, so canUpgrade is not asked while no group is shown.
    mAddRow->checkThingTip([this] { return mNowViewType && canUpgrade(); });
}

void EquipGroupStepPage::onClickUpgradeBtnHandler() {
    if (!mNowViewType) {
        return;
    }
    // describe is asked again, so state and needed level are current, while the cells' levels,
    // tids and needs are those stored by the last read and draw.
    const StepShow show = describe();
    if (show.state != State::First && show.state != State::Later) {
        return;
    }
    bool failed = false;
    for (const Cell& cell : mCells) {
        // The loop does not stop at the first failure, so every cell that falls short gets its
        // warning. With a needed level of 10, cells at 12, 10 and 9 mark only the third; without a
        // needed level all of them fail.
        if (!show.needLv || !cell.lv || *cell.lv < *show.needLv) {
            auto effect = app().modules().get<UIEffectManager>().play(kWarnEffect, cell.ui);
            effect->setName("eff" + std::to_string(kWarnEffect));
            effect->setPosition(cell.ui->getSize().width / 2, cell.ui->getSize().height / 2);
            effect->setOrder(1);
            failed = true;
        }
    }
    if (failed) {
        app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kWarnSound)), 1, 1);
        blink();
        return;
    }
    const BagManager& bag = app().modules().get<BagManager>();
    // The first short material opens its tip, shows one message and ends the click. If its base
    // data is not found, the message is the text without a name.
    for (const MaterialCell& cell : mMaterials) {
        if (cell.tid && bag.getPropsNumByTid(cell.tid) < cell.need) {
            PropsConst::openPropsTipsAndAccess(cell.tid, cell.need);
            const PropsBaseVo* vo = app().modules().get<PropsManager>().getPropsBaseVoByTid(cell.tid);
            app().modules().get<Message>().show((vo ? std::string(vo->getName()) : std::string()) +
                                                LanguageUtil::getLanguage(kShortText));
            return;
        }
    }
    // Asked last, when levels and fixed materials have passed. An empty answer means that the row
    // has opened the tip for a short slot itself, so no message is added.
    std::optional<std::vector<int64_t>> ids = mAddRow->collectOrOpenFirstShort();
    if (!ids) {
        return;
    }
    send(*mNowViewType, show, std::move(*ids));
}

void EquipGroupStepPage::blink() {
    // A second click during a blink would otherwise leave two chains running on the same label;
    // each blink starts anew from full opacity.
    TweenLite::killTweenOf(mRlblCondition);
    mRlblCondition->setOpacity(1);
    blinkStep(0);
}

// Even steps fade to kBlinkAlpha and odd steps return to 1, each tween starting the next when it
// completes. With a count of 4, steps 0 and 2 fade and 1 and 3 restore, so only an even count ends
// at full opacity.
void EquipGroupStepPage::blinkStep(int k) {
    if (k >= kBlinkCount) {
        return;
    }
    TweenOptions options;
    options.alpha = k % 2 == 0 ? kBlinkAlpha : 1.0;
    options.onComplete = [this, k](const std::vector<std::any>&) { blinkStep(k + 1); };
    TweenLite::to(mRlblCondition, kBlinkSeconds, std::move(options));
}

bool EquipGroupStepPage::acceptsDetail(const EquipDataVo& vo) const {
    // The tier is compared too, since the role can wear pieces in other tiers' sets, which this
    // page does not show.
    return EquipTierCells::isRoleWornDetail(vo) && vo.getZsLv() == pageZsLv();
}

void EquipGroupStepPage::onEquipDetailHandler(const EquipDataVo& vo) {
    if (acceptsDetail(vo)) {
        // All cells are read again, not just the changed one, because the step depends on the
        // whole group's levels.
        setEquipItemState();
    }
}

void EquipGroupStepPage::onBagUpdateHandler() {
    // The row is brought up to date first, since the tip check below works on the same row. Levels
    // are not read again, as a change to what is worn comes through the detail event.
    mAddRow->dropGone();
    updateMaterialItemNum();
    checkAddItemThingTip();
}
