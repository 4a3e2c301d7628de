#include "game/equip/view/tab/EquipBuildBlessingTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace EquipTierCells;

AppContext& app() { return AppContext::current(); }
ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}
EquipBuildManager& model() { return app().modules().get<EquipBuildManager>(); }

constexpr double kGridScale = 0.9;
constexpr const char* kBlessedColor = "#f1d593";

std::shared_ptr<engine::Widget> playCentred(int64_t id, const std::shared_ptr<engine::Widget>& parent) {
    auto effect = app().modules().get<UIEffectManager>().play(id, parent);
    effect->setName("eff" + std::to_string(id));
    effect->setPosition(parent->getSize().width / 2, parent->getSize().height / 2);
    return effect;
}
} // namespace

void EquipBuildBlessingTab::configUI() {
    mSvSuit = getWidget<engine::ScrollView>("svSuit");
    mTemplateSuitBtn = getWidget("templateSuitBtn");
    mTemplateSuitBtn->setVisible(false);
    mSvEquip = getWidget<engine::ScrollView>("svEquip");
    auto templ = getWidget("templateEquipItem");
    templ->setVisible(false);
    constexpr auto kPositions = positions();
    const double height = templ->getSize().height;
    for (size_t i = 0; i < mCells.size(); ++i) {
        Cell& cell = mCells[i];
        cell.pos = kPositions[i];
        cell.ui = templ->clone();
        cell.ui->setName("equipItem" + std::to_string(i + 1));
        cell.ui->setVisible(true);
        cell.ui->setPosition(0, double(i) * height);
        cell.ui->seekByName("imgSelect")->setVisible(false);
        cell.ui->seek<engine::Picture>("imgPos")->loadTexture(posPicture(cell.pos));
        mSvEquip->addChild(cell.ui);
    }
    mSvEquip->setInnerContainerSize({mSvEquip->getSize().width, double(mCells.size()) * height});
    mTargetArea = getWidget("targetArea");
    mTargetItemCon = mTargetArea->getChildByName("targetItemCon");
    mImgTargetPos = getWidget<engine::Picture>("imgTargetPos");
    mLabTargetName = getWidget<engine::Label>("labTargetName");
    mGetEquipArea = getWidget("getEquipArea");
    mBtnGetEquip = getWidget<engine::Button>("btnGetEquip");
    mAttArea = getWidget("attArea");
    mTemplateAtt = getWidget("templateAtt");
    mTemplateAtt->setVisible(false);
    mMaterialArea = getWidget("materialArea");
    mMaterialCon = getWidget("materialCon");
    mTemplateMaterial = getWidget("templateMaterial");
    mTemplateMaterial->setVisible(false);
    mBtnBlessing = getWidget<engine::Button>("btnBlessing");
    mBlessedArea = getWidget("blessedArea");
    mGetEquipArea->setVisible(false);
    mMaterialArea->setVisible(false);
    mBlessedArea->setVisible(false);
    mSvSuit->setVisible(false);
}

void EquipBuildBlessingTab::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < mCells.size(); ++i) {
        bindEvent(mCells[i].ui, engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { selectEquipItem(i); });
    }
    bindEvent<&EquipBuildBlessingTab::onClickBlessingBtnHandler>(mBtnBlessing, engine::WidgetEvents::Clicked);
    bindEvent<&EquipBuildBlessingTab::onClickGetEquipBtnHandler>(mBtnGetEquip, engine::WidgetEvents::Clicked);
}

void EquipBuildBlessingTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipBuildBlessingTab::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);
    addGlobalEventHandler<&EquipBuildBlessingTab::onBlessingSuccessHandler>(Event::EQUIP_BUILD_BLESSING_SUCCESS);
    ModulesDefine& m = app().modules();
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&EquipBuildBlessingTab::onZsLvChangeHandler>(
        LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    m.get<BagManager>().addEventListener<&EquipBuildBlessingTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void EquipBuildBlessingTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (auto* role = m ? m->find<RoleManager>() : nullptr) {
        role->getRoleBaseVo().removeEventListener<&EquipBuildBlessingTab::onZsLvChangeHandler>(
            LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    }
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipBuildBlessingTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                             this);
    }
}

void EquipBuildBlessingTab::active(const ViewArgs& args) {
    View::active(args);
    setData();
}

bool EquipBuildBlessingTab::deactive() {
    const bool done = View::deactive();
    resetView();
    return done;
}

void EquipBuildBlessingTab::resetView() { resetAttItem(); }

void EquipBuildBlessingTab::clearSelectData() {
    mNowSelectZs.reset();
    clearEquipSelection();
    for (size_t i = 0; i < mCells.size(); ++i) {
        updateEquipItemData(i);
    }
}

std::optional<int> EquipBuildBlessingTab::getNowSelectPos() const {
    if (!mNowSelectItem) {
        return std::nullopt;
    }
    return mCells[*mNowSelectItem].pos;
}

const EquipDataVo* EquipBuildBlessingTab::recordOf(const std::shared_ptr<const PropsVo>& item) const {
    return EquipTierCells::wornRecord(item.get());
}

const EquipBlessingVo* EquipBuildBlessingTab::blessingOf(const PropsVo& item) const {
    // The row of the piece's own catalogue tier; a piece outside the catalogue has none.
    const EquipBaseVo* base = app().modules().get<EquipManager>().getEquipBaseVoByTid(item.getTid());
    return base ? model().getBlessingVo(base->getZsLv(), int(item.getSubType())) : nullptr;
}

void EquipBuildBlessingTab::setData() {
    updateSuitBtnList();
    checkThingTip();
}

void EquipBuildBlessingTab::updateSuitBtnList() {
    const int top = cappedRoleZs();
    const double height = mTemplateSuitBtn->getSize().height;
    for (int zs = int(mSuitBtns.size()); zs <= top; ++zs) {
        auto button = std::static_pointer_cast<engine::Button>(mTemplateSuitBtn->clone());
        button->setName("suitBtn" + std::to_string(zs));
        button->setParam("scale_disabled", int64_t(1));
        button->setVisible(true);
        button->setPosition(0, double(zs) * height);
        button->seek<engine::Picture>("imgZs")->loadTexture(zsPicture(zs, mNowSelectZs == zs));
        mSvSuit->addChild(button);
        bindEvent(button, engine::WidgetEvents::Clicked, [this, zs](const engine::WidgetEvent&) { selectSuitBtn(zs); });
        mSuitBtns.push_back(button);
    }
    // The list grows with its buttons up to its height in the layout, then scrolls.
    mSvSuit->setInnerContainerSize({mSvSuit->getSize().width, double(mSuitBtns.size()) * height});
    mSvSuit->setVisible(top > 0);
    if (mNowSelectZs) {
        updateEquipItemList();
    }
}

void EquipBuildBlessingTab::selectSuitBtn(int zs) {
    if (mNowSelectZs == zs || zs < 0 || size_t(zs) >= mSuitBtns.size()) {
        return;
    }
    mNowSelectZs = zs;
    for (size_t i = 0; i < mSuitBtns.size(); ++i) {
        mSuitBtns[i]->seek<engine::Picture>("imgZs")->loadTexture(zsPicture(int(i), int(i) == zs));
    }
    scrollIntoView(*mSvSuit, *mSuitBtns[size_t(zs)]);
    mSvEquip->jumpToTop();
    clearEquipSelection();
    updateEquipItemList();
}

void EquipBuildBlessingTab::updateEquipItemList() {
    for (size_t i = 0; i < mCells.size(); ++i) {
        updateEquipItemData(i);
    }
    if (mNowSelectItem) {
        return;
    }
    selectEquipItem(firstWorn(mCells));
}

void EquipBuildBlessingTab::updateEquipItemData(size_t index) {
    Cell& cell = mCells[index];
    if (!drawWorn(cell, mNowSelectZs, "imgEmpty", kGridScale, kNoItemText)) {
        checkEquipItemThingTip(index);
        return;
    }
    setEquipItemDynamicData(index);
}

void EquipBuildBlessingTab::setEquipItemDynamicData(size_t index) {
    const Cell& cell = mCells[index];
    const EquipDataVo* record = recordOf(cell.item);
    if (!record) {
        return;
    }
    auto state = cell.ui->seek<engine::Label>("labState");
    const bool blessed = record->getWasBlessing();
    state->setText(LanguageUtil::getLanguage(blessed ? kBlessedText : kNotBlessedText));
    Color::setLabelColor(*state, blessed ? kBlessedColor : kGreyColor);
    checkEquipItemThingTip(index);
}

void EquipBuildBlessingTab::selectEquipItem(size_t index) {
    if (index >= mCells.size() || mNowSelectItem == index) {
        return;
    }
    clearEquipSelection();
    mNowSelectItem = index;
    mCells[index].ui->seekByName("imgSelect")->setVisible(true);
    scrollIntoView(*mSvEquip, *mCells[index].ui);
    updateMidEquipData();
}

void EquipBuildBlessingTab::clearEquipSelection() {
    for (const Cell& cell : mCells) {
        cell.ui->seekByName("imgSelect")->setVisible(false);
    }
    mNowSelectItem.reset();
}

void EquipBuildBlessingTab::updateMidEquipData() {
    if (!mNowSelectItem) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    mGetEquipArea->setVisible(!cell.item);
    mBlessedArea->setVisible(false);
    mMaterialArea->setVisible(false);
    mAttArea->setVisible(cell.item != nullptr);
    mTargetItemCon->setVisible(cell.item != nullptr);
    mImgTargetPos->setVisible(!cell.item);
    if (!cell.item) {
        mTargetGrid.giveBack();
        mImgTargetPos->loadTexture(posPicture(cell.pos));
        mLabTargetName->setVisible(false);
        resetAttItem();
        return;
    }
    const EquipDataVo* record = recordOf(cell.item);
    if (!record) {
        return;
    }
    const EquipBlessingVo* row = blessingOf(*cell.item);
    const bool blessed = record->getWasBlessing();
    if (row) {
        // Without a blessing row there is nothing to ask for: neither area shows.
        if (blessed) {
            mBlessedArea->setVisible(true);
        } else {
            mMaterialArea->setVisible(true);
            fillMaterials(*row);
        }
    }
    bool fresh = false;
    PropsGrid& grid = mTargetGrid.take(AppContext::current(), mTargetItemCon, fresh);
    if (fresh) {
        grid.setIsShowNumLabel(false);
    }
    grid.setDataByPropsVo(cell.item, TipsConst::PropsTipsSource::RoleInfoEquipTab);
    mLabTargetName->setVisible(true);
    mLabTargetName->setText(std::string(cell.item->getName()));
    Color::setLabelColor(*mLabTargetName, cell.item->getColorStrForLabel());
    resetAttItem();
    if (row) {
        fillAttItems(*row, blessed);
    }
}

void EquipBuildBlessingTab::fillMaterials(const EquipBlessingVo& row) {
    for (MaterialCell& m : mMaterialCells) {
        m.grid.giveBack();
        m.tid = m.need = 0;
        m.enough = false;
        m.ui->setVisible(false);
    }
    PropsManager& props = app().modules().get<PropsManager>();
    const double width = mTemplateMaterial->getSize().width;
    const auto& list = row.getMaterialList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == mMaterialCells.size()) {
            MaterialCell& made = mMaterialCells.emplace_back();
            made.ui = mTemplateMaterial->clone();
            made.ui->setName("material" + std::to_string(i + 1));
            mMaterialCon->addChild(made.ui);
        }
        MaterialCell& m = mMaterialCells[i];
        m.tid = list[i].getKey();
        m.need = list[i].getValue();
        m.ui->setVisible(true);
        m.ui->setPosition(double(i) * width, 0);
        bool fresh = false;
        PropsGrid& grid = m.grid.take(AppContext::current(), m.ui->seekByName("itemCon"), fresh);
        if (fresh) {
            grid.setScale(kGridScale);
            grid.setIsShowNumLabel(false);
        }
        const PropsBaseVo* vo = props.getPropsBaseVoByTid(m.tid);
        grid.setDataByPropsBaseVo(vo);
        auto name = m.ui->seek<engine::Label>("labName");
        name->setText(vo ? std::string(vo->getName()) : std::string());
        if (vo) {
            Color::setLabelColor(*name, Color::getPropsColorStr(vo->getColor()));
        }
        updateMaterialNum(m);
    }
    mMaterialCon->setSize({double(list.size()) * width, mMaterialCon->getSize().height});
}

void EquipBuildBlessingTab::updateMaterialNum(MaterialCell& m) {
    const int64_t have = app().modules().get<BagManager>().getPropsNumByTid(m.tid);
    m.enough = have >= m.need;
    m.ui->seek<engine::RichLabel>("rlblNum")->setText(
        HtmlUtil::color(std::to_string(have), m.enough ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr()) +
        "/" + std::to_string(m.need));
}

void EquipBuildBlessingTab::resetAttItem() {
    for (AttRow& row : mAttRows) {
        row.ui->setVisible(false);
        UIEffectManager::disposeIfLive(row.effect);
    }
}

void EquipBuildBlessingTab::fillAttItems(const EquipBlessingVo& row, bool blessed) {
    const double height = mTemplateAtt->getSize().height;
    const auto& list = row.getAttList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == mAttRows.size()) {
            AttRow& made = mAttRows.emplace_back();
            made.ui = mTemplateAtt->clone();
            made.ui->setName("att" + std::to_string(i + 1));
            mAttArea->addChild(made.ui);
        }
        AttRow& r = mAttRows[i];
        r.ui->setVisible(true);
        r.ui->setPosition(mTemplateAtt->getPosition().x, mTemplateAtt->getPosition().y + double(i) * height);
        r.ui->seek<engine::Label>("labName")->setText(AttConst::getAttStr(list[i].getKey()));
        r.ui->seek<engine::Label>("labValue")
            ->setText(AttConst::autoConvertAttValueStr(list[i].getKey(), double(list[i].getValue())));
        if (blessed) {
            r.effect = playCentred(kBlessedGlowEffect, r.ui);
        }
    }
}

void EquipBuildBlessingTab::checkThingTip() {
    std::optional<int> firstWorn;
    for (size_t i = 0; i < mSuitBtns.size(); ++i) {
        const int zs = int(i);
        const auto& button = mSuitBtns[i];
        if (model().getBlessingZsIsNeewShowThingTip(zs)) {
            ThingTipIcon::show(button, button->getSize().width, 0);
            if (!mNowSelectZs) {
                selectSuitBtn(zs);
            }
        } else {
            ThingTipIcon::hide(button);
        }
        if (!firstWorn) {
            for (const Cell& cell : mCells) {
                if (app().modules().get<RoleEquipManager>().getEquipByPos(zs, cell.pos)) {
                    firstWorn = zs;
                    break;
                }
            }
        }
    }
    if (!mNowSelectZs && !mSuitBtns.empty()) {
        selectSuitBtn(firstWorn.value_or(int(mSuitBtns.size()) - 1));
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        checkEquipItemThingTip(i);
    }
}

void EquipBuildBlessingTab::checkEquipItemThingTip(size_t index) {
    if (!mNowSelectZs) {
        return;
    }
    const Cell& cell = mCells[index];
    if (model().getBlessingPosIsNeedShowThingTip(*mNowSelectZs, cell.pos)) {
        ThingTipIcon::show(cell.ui, cell.ui->getSize().width, 0);
        if (!mNowSelectItem) {
            selectEquipItem(index);
        }
    } else {
        ThingTipIcon::hide(cell.ui);
    }
}

void EquipBuildBlessingTab::onClickBlessingBtnHandler() {
    if (!mNowSelectItem || !mCells[*mNowSelectItem].item) {
        return;
    }
    for (const MaterialCell& m : mMaterialCells) {
        if (m.tid && !m.enough) {
            PropsConst::openPropsTipsAndAccess(m.tid, m.need, true);
            return;
        }
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_BUILD_BLESSING, mCells[*mNowSelectItem].item->getId());
}

void EquipBuildBlessingTab::onClickGetEquipBtnHandler() {
    if (!mNowSelectItem || !mNowSelectZs) {
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                         TipsConst::AccessData{1000 + *mNowSelectZs * 100 + mCells[*mNowSelectItem].pos});
}

void EquipBuildBlessingTab::onEquipDataBackHandler(const EquipDataVo& vo) {
    if (!app().modules().get<RoleManager>().checkIsRole(vo.getOwnerId()) ||
        vo.getSource() != PropsConst::SourceType::Figure) {
        return;
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].item && mCells[i].item->getId() == vo.getId()) {
            setEquipItemDynamicData(i);
            if (mNowSelectItem == i) {
                updateMidEquipData();
            }
        }
    }
    checkThingTip();
}

void EquipBuildBlessingTab::onBlessingSuccessHandler(const int64_t& id) {
    if (!mNowSelectItem || !mCells[*mNowSelectItem].item || mCells[*mNowSelectItem].item->getId() != id) {
        return;
    }
    auto effect = playCentred(kSuccessEffect, mTargetArea);
    effect->setOrder(ThingTipIcon::kAreaOrder + 1);
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("dz_zhufu")), 1, 1);
}

void EquipBuildBlessingTab::onZsLvChangeHandler() { updateSuitBtnList(); }

void EquipBuildBlessingTab::onBagUpdateHandler() {
    for (MaterialCell& m : mMaterialCells) {
        if (m.tid) {
            updateMaterialNum(m);
        }
    }
    checkThingTip();
}
