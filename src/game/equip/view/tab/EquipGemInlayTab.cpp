/*
 * Lets the player put gems into worn equipment by narrowing a choice in three steps: tier,
 * equipment position, then one of two holes, whose matching gems and upgrade costs appear on the
 * right. Each step is an optional selection, and changing one redraws what depends on it, down to
 * closing the gem list when no piece is left. Taps on gems and buttons only dispatch request
 * events; the holes are redrawn when the piece's new detail arrives. configUI must run first,
 * because the other methods use the widgets it looks up. Red points are recomputed from the bag
 * and the worn pieces after each such change.
 */
#include "game/equip/view/tab/EquipGemInlayTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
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
#include "game/common/UISceneTouchHandler.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipGemManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/synthesis/SynthesisConst.h"
#include "game/synthesis/model/SynthesisManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/zhuansheng/model/ZhuanshengManager.h"

namespace {

EquipGemManager& gems() { return app().modules().get<EquipGemManager>(); }
PropsManager& props() { return app().modules().get<PropsManager>(); }

constexpr double kCellGridScale = 0.9;
constexpr double kSmallGemScale = 0.5;
constexpr double kMaterialScale = 0.8;
constexpr const char* kValueColor = "#fff396";
constexpr const char* kGreyNameColor = "#c6c4bb";
constexpr const char* kActiveColor = "#74fd55";
constexpr const char* kInactiveIconColor = "#c7c4bb";

// A negative level is raised to 0, so updateZsList builds at least the button for tier 0.
int roleZs() {
    const int64_t lv = app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    return int(std::max<int64_t>(lv, 0));
}

// The pooled grid a container holds, given back; nothing when it holds none.
void giveBack(engine::Widget& con) {
    if (PropsGrid* grid = PropsGrid::findItem(con)) {
        grid->cache();
    }
}

PropsGrid& gridOn(const std::shared_ptr<engine::Widget>& con) { return PropsGrid::getItem(con); }

void playSound(std::string_view id) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}

// No gem counts as level 0, the same value updateSuits keeps for a hole that is not filled.
int64_t gemLevel(const PropsBaseVo* gem) { return gem ? gem->getSubSubType() : 0; }

// "name+value", the value in its own colour.
std::string attLine(const KeyValueVo& att, std::optional<std::string_view> nameColour) {
    const std::string name = AttConst::getAttStr(att.getKey());
    // Without a name colour the name carries no colour markup; the value is coloured in both
    // cases.
    return (nameColour ? HtmlUtil::color(name, *nameColour) : name) +
           HtmlUtil::color("+" + std::to_string(att.getValue()), kValueColor);
}

// Shows just the first attribute of a gem. A tid without a gem entry, or an entry without
// attributes, gives an empty string, so callers can set the text unchecked.
std::string firstAttLine(int64_t tid, std::optional<std::string_view> nameColour) {
    const EquipGemBaseVo* base = gems().getGemBaseByTid(tid);
    if (!base || base->getAttList().empty()) {
        return {};
    }
    return attLine(base->getAttList().front(), nameColour);
}

// The targets are functions rather than widgets because the constructor calls this before configUI
// has looked anything up. They hold the tab by reference, so the steps must not outlive it.
std::vector<GuideParticipant::Step> guideSteps(EquipGemInlayTab& tab) {
    using namespace GuideConst;
    std::vector<GuideParticipant::Step> steps(3);
    steps[0].guides = steps[1].guides = steps[2].guides = {GuideType::Stone};
    steps[0].step = GuideStep::Three;
    steps[0].target = [&tab] { return tab.getUI()->seekByName("gemItem1")->seekByName("imgAdd"); };
    steps[1].step = GuideStep::Four;
    steps[1].target = [&tab]() -> std::shared_ptr<engine::Widget> {
        // The target is whichever gem cell is first on screen when the step asks for it. With no
        // visible cell it is null.
        const auto& cells = tab.getUI()->seek<engine::GridView>("gvGem")->getVisibleIndices();
        return cells.empty() ? nullptr : tab.getUI()->seek<engine::GridView>("gvGem")->getCell(cells.front());
    };
    steps[2].step = GuideStep::Five;
    steps[2].target = [&tab]() -> std::shared_ptr<engine::Widget> {
        // The close button belongs to the window around the page, so it is reached through the
        // parent, and is null while there is no parent or its interface is not built.
        View* host = tab.getParent();
        return host && host->getUI() ? host->getUI()->seekByName("btnClose") : nullptr;
    };
    return steps;
}

} // namespace

EquipGemInlayTab::EquipGemInlayTab(const ViewInit& init) : View(init), mGuidePart(*this, guideSteps(*this)) {
    // This list fixes the order of the equipment cells: a grid index is an index into it, and the
    // value found there is the position used everywhere else.
    mEquipTypeList = EquipTierCells::positions();
}

void EquipGemInlayTab::configUI() {
    mSvZs = getWidget<engine::ScrollView>("svZs");
    mTemplateZsBtn = getWidget("templateZsBtn");
    mTemplateZsBtn->setVisible(false);
    mSvZs->setVisible(false);

    mGvEquip = getWidget<engine::GridView>("gvEquip");
    mGvEquip->setPosition(mGvEquip->getPosition().x, UIDefine::getLeftListTopGap());
    mGvEquip->setSize({mGvEquip->getSize().width, UIDefine::getLeftListHeight()});
    mGvEquip->setAutoScrollSpeed(kAutoScrollSpeed);
    // Cells are filled by the list's own notices, not by input.
    mEquipEnter = mGvEquip->connect(engine::WidgetEvents::ItemEnter,
                                    [this](const engine::WidgetEvent& e) { onEquipItemEnter(e.index, e.item); });
    mEquipLeave = mGvEquip->connect(engine::WidgetEvents::ItemLeave,
                                    [this](const engine::WidgetEvent& e) { onEquipItemLeave(e.item); });
    // The count is set after both notices are connected, so a cell that enters from here on is
    // drawn by onEquipItemEnter.
    mGvEquip->setItemCount(mEquipTypeList.size());

    mMidArea = getWidget("midArea");
    mEquipArea = getWidget("equipArea");
    mMidItemCon = getWidget("midItemCon");
    mLabEquipName = getWidget<engine::Label>("labEquipName");
    mImgGemBg = getWidget<engine::Picture>("imgGemBg");
    for (int i = 0; i < 2; ++i) {
        mHoles[size_t(i)].ui = getWidget("gemItem" + std::to_string(i + 1));
        // Holes are numbered from 1 in events, records and selections, but stored from 0. Hole 2
        // is therefore mHoles[1], and each conversion subtracts 1.
        mHoles[size_t(i)].index = i + 1;
        clearHole(mHoles[size_t(i)]);
        mHoles[size_t(i)].ui->seekByName("imgSelect")->setVisible(false);
        // The unload plays its own sound instead of the button's.
        mHoles[size_t(i)].ui->seekByName("btnUnload")->setParam(UISceneTouchHandler::kAudioEnable, int64_t(0));
    }
    // Both x values are read before updateMidInfo ever moves the first hole; read later, they
    // could be off. With holes at x 100 and 300, the centre used for a single hole is 200.
    mHoleLeftX = mHoles[0].ui->getPosition().x;
    mHoleCentreX = (mHoles[0].ui->getPosition().x + mHoles[1].ui->getPosition().x) / 2;
    mLabGemType = getWidget<engine::Label>("labGemType");
    mLabMaxLevel = getWidget<engine::Label>("labMaxLevel");
    mSuitArea = getWidget("suitArea");
    mTemplateSuit = getWidget("templateSuit");
    mTemplateSuit->setVisible(false);
    mSuitArea->setVisible(false);
    mNoEquipArea = getWidget("noEquipArea");
    mImgNoEquipPos = getWidget<engine::Picture>("imgNoEquipPos");
    mBtnGetEquip = getWidget<engine::Button>("btnGetEquip");
    mEquipArea->setVisible(false);
    mNoEquipArea->setVisible(false);

    mRightArea = getWidget("rightArea");
    mGvGem = getWidget<engine::GridView>("gvGem");
    // The top edge stays fixed from here on; fitGemList changes only the height below it.
    mGemListTop = mGvGem->getPosition().y;
    mGemEnter = mGvGem->connect(engine::WidgetEvents::ItemEnter,
                                [this](const engine::WidgetEvent& e) { onGemItemEnter(e.index, e.item); });
    mGemLeave = mGvGem->connect(engine::WidgetEvents::ItemLeave,
                                [this](const engine::WidgetEvent& e) { onGemItemLeave(e.item); });
    mImgEmpty = getWidget("imgEmpty");
    mUpgradeArea = getWidget("upgradeArea");
    mCanUpgradeArea = getWidget("canUpgradeArea");
    mCannotUpgradeArea = getWidget("cannotUpgradeArea");
    mMaterialCon = getWidget("materialCon");
    mTemplateMaterial = getWidget("templateMaterial");
    mTemplateMaterial->setVisible(false);
    mBtnUpgrade = getWidget<engine::Button>("btnUpgrade");
    mBtnGoMix = getWidget<engine::Button>("btnGoMix");
    mImgEmpty->setVisible(false);
    mUpgradeArea->setVisible(false);
    mBtnGoMix->setVisible(false);
    // This is the state setIsShowGemList leaves behind after hiding: transparent, invisible, and
    // the middle panel at its hidden x. The first showing can then animate from the right place.
    mRightArea->setOpacity(0);
    mRightArea->setVisible(false);
    mMidArea->setPosition(kMidHiddenX, mMidArea->getPosition().y);
}

void EquipGemInlayTab::bindAllEvents() {
    View::bindAllEvents();
    // The tier buttons are bound as they are built (`updateZsList`) and keep that binding.
    for (const Hole& hole : mHoles) {
        // The number is copied so that the handlers capture a plain value and not the loop's
        // reference.
        const int index = hole.index;
        bindEvent(hole.ui->seekByName("imgAdd"), engine::WidgetEvents::Clicked,
                  [this, index](const engine::WidgetEvent&) { onClickHoleHandler(index); });
        bindEvent(hole.ui->seekByName("btnUnload"), engine::WidgetEvents::Clicked,
                  [this, index](const engine::WidgetEvent&) { onClickUnloadHandler(index); });
    }
    bindEvent<&EquipGemInlayTab::onClickUpgradeHandler>(mBtnUpgrade, engine::WidgetEvents::Clicked);
    bindEvent<&EquipGemInlayTab::onClickGoMixHandler>(mBtnGoMix, engine::WidgetEvents::Clicked);
    bindEvent<&EquipGemInlayTab::onClickGetEquipHandler>(mBtnGetEquip, engine::WidgetEvents::Clicked);
    // Cells already on screen keep their taps across a deactivation.
    for (const auto& [pos, weak] : mEquipItemList) {
        // The lists hold weak references, so a cell that has been destroyed in the meantime is
        // skipped. The bind methods unbind first, which keeps a cell from answering one tap twice.
        if (auto cell = weak.lock()) {
            bindEquipItem(pos, cell);
        }
    }
    for (const auto& [index, weak] : mGemItemList) {
        if (auto cell = weak.lock()) {
            bindGemItem(index, cell);
        }
    }
}

void EquipGemInlayTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipGemInlayTab::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);
    addGlobalEventHandler<&EquipGemInlayTab::onInlaySuccessHandler>(Event::EQUIP_GEM_INLAY_SUCCESS);
    addGlobalEventHandler<&EquipGemInlayTab::onUnloadSuccessHandler>(Event::EQUIP_GEM_UNLOAD_SUCCESS);
    addGlobalEventHandler<&EquipGemInlayTab::onGuideUpdateHandler>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    // The listeners below sit on the bag manager and the role object, not on the global event set.
    // Each one added here needs its matching removal in removeAllGlobalEventHandler.
    ModulesDefine& m = app().modules();
    m.get<BagManager>().addEventListener<&EquipGemInlayTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&EquipGemInlayTab::onZsLvChangeHandler>(
        LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
}

void EquipGemInlayTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // Removal can run while the modules are being taken down. Both the module set and each manager
    // are therefore looked up in a way that may give null, and a null means there is nothing to
    // remove from.
    ModulesDefine* m = liveModules();
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipGemInlayTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                        this);
    }
    if (auto* role = m ? m->find<RoleManager>() : nullptr) {
        role->getRoleBaseVo().removeEventListener<&EquipGemInlayTab::onZsLvChangeHandler>(
            LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    }
}

void EquipGemInlayTab::active(const ViewArgs& args) {
    View::active(args);
    // The lists are filled before the guide is checked, because the guide's targets are widgets
    // and cells of this page.
    setData();
    checkGuide();
}

bool EquipGemInlayTab::deactive() {
    const bool done = View::deactive();
    mGuidePart.onDeactive();
    // The window may be kept: a pending step must not point into a hidden page.
    stopGuideTimer();
    // Cleared so that after the next activation updateGuide announces step Four again until that
    // step has really been shown.
    mGemState = false;
    return done;
}

void EquipGemInlayTab::setData() {
    // On a return to the page with all three selections still set, the gem list is rebuilt, since
    // the bag may have changed meanwhile. On a first activation nothing is selected and
    // updateZsList makes the choice.
    if (mNowSelectZsLv && mNowSelectEquipType && mNowSelectGemIndex) {
        setRightGemList();
    }
    updateZsList();
}

void EquipGemInlayTab::clearSelectData() {
    mShowGemDataList.clear();
    // Forced, so the right area disappears at once without a fade, even if no hole was selected.
    setNowSelectGemIndex(std::nullopt, true);
    mNowSelectZsLv.reset();
    for (size_t zs = 0; zs < mZsItemList.size(); ++zs) {
        mZsItemList[zs]->seek<engine::Picture>("imgZs")->loadTexture(EquipTierCells::zsPicture(int(zs), false));
    }
    // Both selections are empty before the reload, so the cells are drawn without pieces or
    // highlight, and updateMidInfo takes its branch for no piece. The next updateZsList then picks
    // a tier afresh.
    mNowSelectEquipType.reset();
    mGvEquip->reloadData();
    updateMidInfo();
}

// ---- state read by several parts

std::shared_ptr<const PropsVo> EquipGemInlayTab::selectedPiece() const {
    // Looked up on each call and not stored, so a piece put on or taken off is seen straight away.
    // Null means either that a selection is missing or that the position is empty, and callers
    // treat both alike.
    if (!mNowSelectZsLv || !mNowSelectEquipType) {
        return nullptr;
    }
    return app().modules().get<RoleEquipManager>().getEquipByPos(*mNowSelectZsLv, *mNowSelectEquipType);
}

const EquipDataVo* EquipGemInlayTab::recordOf(const PropsVo* item) const {
    return EquipTierCells::wornRecord(item);
}

int64_t EquipGemInlayTab::holeCount() const {
    // The number of holes belongs to the tier, not to the piece. No selected tier, or a tier
    // without an entry, gives 0.
    const ZhuanshengInfoVo* tier =
        mNowSelectZsLv ? app().modules().get<ZhuanshengManager>().getZsInfoByLv(*mNowSelectZsLv) : nullptr;
    return tier ? tier->getGemHoleNum() : 0;
}

int64_t EquipGemInlayTab::maxGemLevel() const {
    const ZhuanshengInfoVo* tier =
        mNowSelectZsLv ? app().modules().get<ZhuanshengManager>().getZsInfoByLv(*mNowSelectZsLv) : nullptr;
    // A result of 0 rules out every upgrade in findUpgradeRecipe, since even a gem of level 0
    // would need a product of level 1.
    return tier ? tier->getMaxGemLevel() : 0;
}

bool EquipGemInlayTab::isSacredPiece(const PropsVo& item) const {
    const EquipBaseVo* base = app().modules().get<EquipManager>().getEquipBaseVoByTid(item.getTid());
    // A piece missing from the equipment catalogue counts as an ordinary one and is offered no
    // sacred gems.
    return base && base->getEquipType() == EquipConst::Type::SacredWeapon;
}

// Collects the bag gems that fit the selected piece. The gem manager names the allowed tids for
// position, equipment type and tier, the bag turns them into items, and a last filter removes the
// unsuitable ones. Without a piece the list is empty.
std::vector<std::shared_ptr<const PropsVo>> EquipGemInlayTab::getCandidates(bool sorted) const {
    const std::shared_ptr<const PropsVo> item = selectedPiece();
    if (!item) {
        return {};
    }
    const bool sacred = isSacredPiece(*item);
    const std::vector<int64_t> tids =
        gems().getGemTidListByPos(*mNowSelectEquipType,
                                  sacred ? EquipConst::Type::SacredWeapon : EquipConst::Type::Normal, *mNowSelectZsLv);
    std::vector<std::shared_ptr<const PropsVo>> out = app().modules().get<BagManager>().getListByTidList(tids, true);
    // Drops items that have no gem entry, and gems reserved for sacred weapons unless the piece is
    // one. A gem without that reservation stays for both kinds of piece.
    std::erase_if(out, [&](const std::shared_ptr<const PropsVo>& gem) {
        const EquipGemBaseVo* base = gems().getGemBaseByTid(gem->getTid());
        return !base || (base->getIsSacredWeapon() && !sacred);
    });
    if (sorted) {
        // Equal levels keep the bag list's order, which follows the catalogue.
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a->getSubSubType() > b->getSubSubType(); });
    }
    return out;
}

const SynthesisPropsBaseVo* EquipGemInlayTab::findUpgradeRecipe(const PropsBaseVo* gem) const {
    if (!gem) {
        return nullptr;
    }
    // Starts from the recipes that consume this gem and takes the first whose product is a gem
    // exactly one level higher and within the tier's limit. With a limit of 5, a level 4 gem can
    // reach 5, while a level 5 gem finds no recipe because 6 is over the limit.
    const auto& tabs = app().modules().get<SynthesisManager>().getMaterialTSListByTid(gem->getTid());
    auto recipes = tabs.find(SynthesisConst::TabType::Props.type);
    if (recipes == tabs.end()) {
        return nullptr;
    }
    const int64_t top = maxGemLevel();
    for (const SynthesisPropsBaseVo* recipe : recipes->second) {
        const PropsBaseVo* product = props().getPropsBaseVoByTid(recipe->getTid());
        if (product && product->getIsGem() && product->getSubSubType() == gem->getSubSubType() + 1 &&
            product->getSubSubType() <= top) {
            return recipe;
        }
    }
    return nullptr;
}

// ---- tier list

void EquipGemInlayTab::updateZsList() {
    const int top = roleZs();
    // At tier 0 there is only one button, so the list stays hidden although the button is still
    // built and selected.
    mSvZs->setVisible(top > 0);
    const double height = mTemplateZsBtn->getSize().height;
    // Only missing buttons are added, and existing ones keep their place and binding. With tiers 0
    // to 2 built, a rise to 3 adds one button at three times the button height. A lower tier
    // removes nothing.
    for (int zs = int(mZsItemList.size()); zs <= top; ++zs) {
        auto button = std::static_pointer_cast<engine::Button>(mTemplateZsBtn->clone());
        button->setName("zsBtn" + std::to_string(zs));
        button->setVisible(true);
        button->setPosition(0, double(zs) * height);
        button->seek<engine::Picture>("imgZs")->loadTexture(EquipTierCells::zsPicture(zs, mNowSelectZsLv == zs));
        mSvZs->addChild(button);
        bindEvent(button, engine::WidgetEvents::Clicked, [this, zs](const engine::WidgetEvent&) { selectZsLv(zs); });
        mZsItemList.push_back(button);
    }
    // The separator is recomputed for every button, because the one that used to be last needs its
    // line once another follows it.
    for (size_t i = 0; i < mZsItemList.size(); ++i) {
        mZsItemList[i]->seekByName("imgLine")->setVisible(i + 1 < mZsItemList.size());
    }
    const double full = double(mZsItemList.size()) * height;
    // The visible height is capped while the inner container keeps the full height, which is what
    // makes a long list scroll. Five buttons give a full height of five button heights.
    mSvZs->setSize({mSvZs->getSize().width, std::min(full, kZsListMaxHeight)});
    mSvZs->setInnerContainerSize({mSvZs->getSize().width, full});
    // This runs before the fallback below because it may itself select the lowest tier with a red
    // point. Only if it finds none is the role's highest tier selected.
    checkThingTip();
    if (!mNowSelectZsLv) {
        selectZsLv(top);
    }
}

void EquipGemInlayTab::selectZsLv(int zs) {
    // A tap on the current tier changes nothing. The range check keeps the index into mZsItemList
    // valid, so a button must exist before its tier can be selected.
    if (mNowSelectZsLv == zs || zs < 0 || size_t(zs) >= mZsItemList.size()) {
        return;
    }
    // Set before the calls below, since the lists and the middle panel read the tier from this
    // field.
    mNowSelectZsLv = zs;
    for (size_t i = 0; i < mZsItemList.size(); ++i) {
        mZsItemList[i]->seek<engine::Picture>("imgZs")->loadTexture(EquipTierCells::zsPicture(int(i), int(i) == zs));
    }
    EquipTierCells::scrollIntoView(*mSvZs, *mZsItemList[size_t(zs)]);
    updateEquipList();
    updateMidInfo();
}

// ---- equipment list

void EquipGemInlayTab::updateEquipList() {
    // Without this reset, selectEquip would return early when the new tier starts on the same
    // position as the old one, and the panel would not be redrawn. The updateMidInfo call that
    // follows finds no piece and so closes the gem list too.
    mNowSelectEquipType.reset();
    updateMidInfo();
    mGvEquip->jumpToTop();
    mGvEquip->reloadData();
    if (mNowSelectZsLv) {
        // The first worn piece of this tier with a red point is selected in place of the first
        // position. A position outside mEquipTypeList is not scrolled to, but is still selected.
        for (const auto& item : app().modules().get<RoleEquipManager>().getListByZsLv(*mNowSelectZsLv, false)) {
            if (gems().getThingTipByZsLvAndEquip(*mNowSelectZsLv, *item)) {
                const int pos = int(item->getSubType());
                auto at = std::find(mEquipTypeList.begin(), mEquipTypeList.end(), pos);
                if (at != mEquipTypeList.end()) {
                    mGvEquip->jumpToItem(size_t(at - mEquipTypeList.begin()));
                }
                selectEquip(pos);
                return;
            }
        }
    }
    // With no red point the first position is taken, even if nothing is worn there. This relies on
    // the position list not being empty.
    selectEquip(mEquipTypeList[0]);
}

void EquipGemInlayTab::onEquipItemEnter(int index, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell || index < 0 || size_t(index) >= mEquipTypeList.size()) {
        return;
    }
    const int pos = mEquipTypeList[size_t(index)];
    mEquipItemList[pos] = cell;
    drawEquipItem(pos, cell);
    // Cells that enter while the page is inactive are only drawn; bindAllEvents gives them their
    // tap later from mEquipItemList.
    if (isActived()) {
        bindEquipItem(pos, cell);
    }
}

void EquipGemInlayTab::bindEquipItem(int pos, const std::shared_ptr<engine::Widget>& cell) {
    // Grid cells are reused and can be bound from two places. Removing the old handler first
    // leaves one tap action, for the current position.
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    bindEvent(cell, engine::WidgetEvents::Clicked, [this, pos](const engine::WidgetEvent&) { selectEquip(pos); });
}

void EquipGemInlayTab::onEquipItemLeave(const std::shared_ptr<engine::Widget>& cell) {
    if (!cell) {
        return;
    }
    ThingTipIcon::hide(cell);
    giveBack(*cell->seekByName("itemCon"));
    for (const char* con : {"gemCon1", "gemCon2"}) {
        giveBack(*cell->seekByName(con));
    }
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    // The entry is found by its cell and not by position, so if another cell has already taken
    // over the position, its entry stays.
    std::erase_if(mEquipItemList, [&](const auto& entry) { return entry.second.lock() == cell; });
}

void EquipGemInlayTab::drawEquipItem(int pos, const std::shared_ptr<engine::Widget>& cell) {
    const std::shared_ptr<const PropsVo> item =
        mNowSelectZsLv ? app().modules().get<RoleEquipManager>().getEquipByPos(*mNowSelectZsLv, pos) : nullptr;
    auto imgPos = cell->seek<engine::Picture>("imgPos");
    auto name = cell->seek<engine::Label>("labName");
    auto con = cell->seekByName("itemCon");
    imgPos->setVisible(!item);
    imgPos->loadTexture(EquipTierCells::posPicture(pos));
    if (item) {
        PropsGrid& grid = gridOn(con);
        grid.setScale(kCellGridScale);
        // Touch is switched off on the grid and its icon so that a tap reaches the cell, whose
        // handler selects the piece.
        grid.getUI()->setTouchEnabled(false);
        grid.getIconArea()->setTouchEnabled(false);
        grid.setDataByPropsVo(item, TipsConst::PropsTipsSource::JustLook);
        name->setVisible(true);
        name->setText(std::string(item->getName()));
        Color::setLabelColor(*name, Color::getPropsColorStr(item->getColor()));
    } else {
        // An empty position returns its grid to the pool; otherwise a reused cell would go on
        // showing the piece it held before.
        giveBack(*con);
        name->setVisible(false);
    }
    // The highlight is set on every draw, because selectEquip updates only the cells that are on
    // screen at that moment.
    cell->seekByName("imgSelect")->setVisible(mNowSelectEquipType == pos);
    drawEquipItemGems(pos, *cell);
    checkEquipItemThingTip(pos, cell);
}

void EquipGemInlayTab::drawEquipItemGems(int pos, engine::Widget& cell) {
    const std::shared_ptr<const PropsVo> item =
        mNowSelectZsLv ? app().modules().get<RoleEquipManager>().getEquipByPos(*mNowSelectZsLv, pos) : nullptr;
    const EquipDataVo* record = recordOf(item.get());
    for (int hole = 1; hole <= 2; ++hole) {
        auto con = cell.seekByName("gemCon" + std::to_string(hole));
        // The first container is shown on every tier, the second only where the tier has more than
        // one hole.
        con->setVisible(hole == 1 || holeCount() > 1);
        const PropsBaseVo* gem = nullptr;
        if (record) {
            // The record maps hole number to gem tid. A missing entry or an unknown tid leaves gem
            // null, and the container is emptied below.
            auto at = record->getGemList().find(hole);
            gem = at == record->getGemList().end() ? nullptr : props().getPropsBaseVoByTid(at->second);
        }
        if (!gem) {
            giveBack(*con);
            continue;
        }
        PropsGrid& grid = gridOn(con);
        grid.setScale(kSmallGemScale);
        grid.setIsShowNumLabel(false);
        grid.getUI()->setTouchEnabled(false);
        grid.getIconArea()->setTouchEnabled(false);
        grid.setDataByPropsBaseVo(gem);
    }
}

void EquipGemInlayTab::selectEquip(int pos) {
    if (mNowSelectEquipType == pos) {
        return;
    }
    mNowSelectEquipType = pos;
    for (const auto& [cellPos, weak] : mEquipItemList) {
        if (auto cell = weak.lock()) {
            cell->seekByName("imgSelect")->setVisible(cellPos == pos);
        }
    }
    // The hole selection is kept when the new position has a piece, so the gem list stays open and
    // is refilled for it. Without a piece updateMidInfo drops the selection.
    updateMidInfo();
}

// ---- middle panel

void EquipGemInlayTab::clearHole(Hole& hole) {
    giveBack(*hole.ui->seekByName("gemCon"));
    // A null gem is how the other methods recognise an empty hole, so it has to change together
    // with what the hole displays.
    hole.gem = nullptr;
    for (const char* name : {"btnUnload", "labGemName", "imgNameBg", "rlblGemAtt"}) {
        hole.ui->seekByName(name)->setVisible(false);
    }
}

void EquipGemInlayTab::updateMidInfo() {
    const std::shared_ptr<const PropsVo> item = selectedPiece();
    // Both holes are emptied first, because updateMidDynamicInfo returns without drawing when the
    // piece has no record, and the previous piece's gems would then remain.
    for (Hole& hole : mHoles) {
        clearHole(hole);
    }
    if (!item) {
        mEquipArea->setVisible(false);
        mNoEquipArea->setVisible(true);
        if (mNowSelectEquipType) {
            mImgNoEquipPos->loadTexture(EquipTierCells::posPicture(*mNowSelectEquipType));
        }
        giveBack(*mMidItemCon);
        // Without a piece no hole can be filled, so the selection goes and the gem list closes
        // with it.
        setNowSelectGemIndex(std::nullopt);
        return;
    }
    mEquipArea->setVisible(true);
    mNoEquipArea->setVisible(false);
    const int64_t holes = holeCount();
    mImgGemBg->loadTexture("equip.GemBgLine" + std::to_string(holes) + ".png");
    const bool two = holes >= 2;
    // A single hole is centred using the positions saved in configUI; with two, the first returns
    // to its left place.
    mHoles[0].ui->setPosition(two ? mHoleLeftX : mHoleCentreX, mHoles[0].ui->getPosition().y);
    mHoles[1].ui->setVisible(two);
    // Hole 2 is hidden on this tier, so a selection carried over from a tier with two holes is
    // dropped before the gem list is refreshed for it.
    if (!two && mNowSelectGemIndex == 2) {
        setNowSelectGemIndex(std::nullopt);
    }

    PropsGrid& grid = gridOn(mMidItemCon);
    grid.setEquipSource(app().modules().get<RoleManager>().getRoleBaseVo().getID(), PropsConst::SourceType::Figure);
    grid.setDataByPropsVo(item, TipsConst::PropsTipsSource::JustLook);
    mLabEquipName->setText(std::string(item->getName()));
    Color::setLabelColor(*mLabEquipName, Color::getPropsColorStr(item->getColor()));

    // A piece outside the catalogue has no type line.
    std::string types;
    const EquipBaseVo* base = app().modules().get<EquipManager>().getEquipBaseVoByTid(item->getTid());
    const std::vector<int64_t>* list = base ? gems().getGemTypeByEquipPos(item->getSubType()) : nullptr;
    if (list) {
        const bool sacred = base->getEquipType() == EquipConst::Type::SacredWeapon;
        for (int64_t type : *list) {
            // Sacred gem types are left out of the text for an ordinary piece, in line with the
            // filter in getCandidates.
            if (!sacred && (type == PropsConst::GemType::SacredAttack || type == PropsConst::GemType::SacredDefend)) {
                continue;
            }
            types += (types.empty() ? "" : "、") + LanguageUtil::getLanguage(kGemTypeTextBase + type);
        }
    }
    mLabGemType->setText(list ? "（" + types + "）" : std::string());
    mLabMaxLevel->setText(LanguageUtil::getLanguage(kMaxLevelText, maxGemLevel()));
    // Hidden in advance, because updateSuits is not reached for a piece without a record and the
    // last piece's lines would stay visible.
    mSuitArea->setVisible(false);
    updateMidDynamicInfo();
    // Repeated here for the case where updateMidDynamicInfo returned early, so that red points of
    // the previous piece are removed.
    checkGemHoleThingTip();
}

void EquipGemInlayTab::updateMidDynamicInfo() {
    const std::shared_ptr<const PropsVo> item = selectedPiece();
    const EquipDataVo* record = recordOf(item.get());
    // A piece can be worn before its detail is there. The method then draws nothing and runs again
    // from onEquipDataBackHandler.
    if (!record) {
        return;
    }
    for (Hole& hole : mHoles) {
        auto at = record->getGemList().find(hole.index);
        const PropsBaseVo* gem = at == record->getGemList().end() ? nullptr : props().getPropsBaseVoByTid(at->second);
        if (!gem) {
            clearHole(hole);
        } else {
            hole.gem = gem;
            PropsGrid& grid = gridOn(hole.ui->seekByName("gemCon"));
            grid.setScale(1);
            grid.setIsShowNumLabel(false);
            grid.getUI()->setTouchEnabled(false);
            grid.getIconArea()->setTouchEnabled(false);
            grid.setDataByPropsBaseVo(gem);
            auto name = hole.ui->seek<engine::Label>("labGemName");
            name->setText(std::string(gem->getName()));
            Color::setLabelColor(*name, Color::getPropsColorStr(gem->getColor()));
            hole.ui->seek<engine::RichLabel>("rlblGemAtt")->setText(firstAttLine(gem->getTid(), std::nullopt));
            for (const char* part : {"btnUnload", "labGemName", "imgNameBg", "rlblGemAtt"}) {
                hole.ui->seekByName(part)->setVisible(true);
            }
        }
        // The upgrade area and the marks on the gem cells depend on the gem in the selected hole,
        // so the open list is rebuilt once hole.gem is up to date.
        if (mNowSelectGemIndex == hole.index && mIsShowGemList) {
            setRightGemList();
        }
    }
    checkGemHoleThingTip();
    // Called after the loop because it compares both holes and must not see one that is still
    // waiting to be filled.
    checkAutoSelectGem();
    updateSuits(*record);
}

void EquipGemInlayTab::updateSuits(const EquipDataVo& record) {
    // The lines are kept for reuse. All are hidden first, then as many as the new list needs are
    // shown, so a shorter list leaves no old lines behind.
    for (const auto& line : mSuitItemList) {
        line->setVisible(false);
    }
    const EquipGemManager::SuitList* list = mNowSelectZsLv && mNowSelectEquipType
                                                ? gems().getSuitListByZsLvAndPos(*mNowSelectZsLv, *mNowSelectEquipType)
                                                : nullptr;
    mSuitArea->setVisible(list && !list->empty());
    if (!list) {
        return;
    }
    int64_t filled = 0;
    std::array<int64_t, 2> levels{};
    for (const auto& [hole, tid] : record.getGemList()) {
        // Other hole numbers are ignored, which also keeps the index into levels at 0 or 1.
        if (hole == 1 || hole == 2) {
            ++filled;
            levels[size_t(hole - 1)] = gemLevel(props().getPropsBaseVoByTid(tid));
        }
    }
    const double height = mTemplateSuit->getSize().height;
    for (size_t i = 0; i < list->size(); ++i) {
        const EquipGemSuitVo& step = (*list)[i];
        // At most one line is missing at a time, as i grows by one, so a single clone is enough
        // before the access below.
        if (i == mSuitItemList.size()) {
            auto made = mTemplateSuit->clone();
            made->setName("suit" + std::to_string(i + 1));
            mSuitArea->addChild(made);
            mSuitItemList.push_back(made);
        }
        const auto& line = mSuitItemList[i];
        line->setVisible(true);
        line->setPosition(mTemplateSuit->getPosition().x, mTemplateSuit->getPosition().y + double(i) * height);
        // A step is reached when enough holes are filled and both hold gems of the required level.
        // For two gems of level 3, levels 3 and 4 reach it, while 3 and 2 do not.
        const bool on = filled >= step.getNum() && levels[0] >= step.getGemLv() && levels[1] >= step.getGemLv();
        std::string text;
        if (!step.getAttList().empty()) {
            const KeyValueVo& att = step.getAttList().front();
            const std::string name = AttConst::getAttStr(att.getKey());
            const std::string value = " +" + AttConst::autoConvertAttValueStr(att.getKey(), double(att.getValue()));
            text = on ? HtmlUtil::color(name + value, kActiveColor)
                      : HtmlUtil::color(name, kGreyNameColor) + HtmlUtil::color(value, kValueColor);
        }
        // The condition is appended only while the step is not reached; an active line shows just
        // the bonus.
        if (!on) {
            text += LanguageUtil::getLanguage(kSuitConditionText, step.getNum(), step.getGemLv());
        }
        line->seek<engine::RichLabel>("rlblSuit")->setText(text);
        line->seekByName("imgSuitIcon")->setColor(Color::convertToColor(on ? kActiveColor : kInactiveIconColor));
    }
}

void EquipGemInlayTab::checkAutoSelectGem() {
    // Only moves a selection that already exists, so an incoming detail never opens the gem list
    // by itself. An empty first hole comes first, then an empty second one, then a hole that a bag
    // gem can improve. If none applies, the selection stays.
    if (!mNowSelectGemIndex) {
        return;
    }
    const bool second = holeCount() >= 2;
    if (!mHoles[0].gem) {
        setNowSelectGemIndex(1);
        return;
    }
    if (second && !mHoles[1].gem) {
        setNowSelectGemIndex(2);
        return;
    }
    // The first candidate that beats a hole decides. With levels 5 and 3 inlaid, a level 4 gem
    // leaves hole 1 alone and selects hole 2; with 3 and 5 it selects hole 1.
    for (const auto& candidate : getCandidates(false)) {
        const EquipGemBaseVo* gem = gems().getGemBaseByTid(candidate->getTid());
        const int64_t level = gem ? gem->getLevel() : 0;
        if (level > gemLevel(mHoles[0].gem)) {
            setNowSelectGemIndex(1);
            return;
        }
        if (second && level > gemLevel(mHoles[1].gem)) {
            setNowSelectGemIndex(2);
            return;
        }
    }
}

// ---- right area

void EquipGemInlayTab::setNowSelectGemIndex(std::optional<int> index, bool force) {
    // Selecting the same hole again does nothing, so a second tap neither closes the list nor
    // rebuilds it.
    if (index == mNowSelectGemIndex && !force) {
        return;
    }
    mNowSelectGemIndex = index;
    // The index must be 1 or 2 when present, as it is used for the array access without a check.
    mNowSelectGemIcon = index ? mHoles[size_t(*index - 1)].ui : nullptr;
    for (const Hole& hole : mHoles) {
        // An empty optional equals neither number, so clearing the selection removes both
        // highlights.
        hole.ui->seekByName("imgSelect")->setVisible(index == hole.index);
    }
    setIsShowGemList(index.has_value(), force);
}

void EquipGemInlayTab::setIsShowGemList(bool show, bool force) {
    if (show != mIsShowGemList || force) {
        // Running animations are stopped before new ones start. Otherwise the end of an earlier
        // fade-out could hide the area after it has been shown again, and two slides would compete
        // for the middle panel.
        TweenLite::killTweenOf(mRightArea);
        TweenLite::killTweenOf(mMidArea);
        mIsShowGemList = show;
        const double midX = show ? kMidShownX : kMidHiddenX;
        if (force) {
            mRightArea->setOpacity(show ? 1 : 0);
            mRightArea->setVisible(show);
            mMidArea->setPosition(midX, mMidArea->getPosition().y);
        } else {
            if (show) {
                // Made visible before the fade, because the fade changes only the opacity; when
                // hiding, visibility is turned off at the end instead.
                mRightArea->setVisible(true);
            }
            TweenOptions fade;
            fade.alpha = show ? 1.0 : 0.0;
            if (!show) {
                // The callback keeps only a weak reference, so a fade that ends after the page is
                // gone finds nothing to hide.
                fade.onComplete = [weak = std::weak_ptr<engine::Widget>(mRightArea)](const std::vector<std::any>&) {
                    if (auto area = weak.lock()) {
                        area->setVisible(false);
                    }
                };
            }
            TweenLite::to(mRightArea, kFadeTime, std::move(fade));
            TweenOptions slide;
            slide.x = midX;
            TweenLite::to(mMidArea, kSlideTime, std::move(slide));
        }
    }
    // Runs even if the visibility did not change: going from hole 1 to hole 2 keeps the list open
    // but needs other marks and costs.
    setRightGemList();
}

void EquipGemInlayTab::setRightGemList() {
    // Callers may ask for a refresh at any time; while the list is closed or no hole is selected,
    // nothing is built.
    if (!mIsShowGemList || !mNowSelectGemIndex) {
        return;
    }
    // The data is replaced before the count and the reload, since onGemItemEnter reads it for each
    // cell that enters.
    mShowGemDataList = getCandidates(true);
    mGvGem->setItemCount(mShowGemDataList.size());
    mGvGem->reloadData();
    mImgEmpty->setVisible(mShowGemDataList.empty());

    const PropsBaseVo* inlaid = mHoles[size_t(*mNowSelectGemIndex - 1)].gem;
    mUpgradeArea->setVisible(inlaid != nullptr);
    // Earlier cells are emptied and hidden first, so a gem without a recipe shows no leftover
    // costs.
    clearMaterials();
    const SynthesisPropsBaseVo* recipe = inlaid ? findUpgradeRecipe(inlaid) : nullptr;
    mCanUpgradeArea->setVisible(recipe != nullptr);
    mCannotUpgradeArea->setVisible(recipe == nullptr);
    if (recipe) {
        const double width = mTemplateMaterial->getSize().width;
        size_t shown = 0;
        for (const KeyValueVo& material : recipe->getConSumeList()) {
            // The inlaid gem is one of the materials itself.
            const int64_t need = material.getValue() - (material.getKey() == inlaid->getTid() ? 1 : 0);
            // If the recipe takes 3 of the inlaid gem, 2 more are needed from the bag. If it takes
            // just 1, the need is 0 and no cell is shown.
            if (need <= 0) {
                continue;
            }
            if (shown == mMaterialItemList.size()) {
                MaterialCell& made = mMaterialItemList.emplace_back();
                made.ui = mTemplateMaterial->clone();
                made.ui->setName("material" + std::to_string(shown + 1));
                mMaterialCon->addChild(made.ui);
            }
            // The reference is taken after a possible append, so it refers to the element in its
            // final place.
            MaterialCell& cell = mMaterialItemList[shown++];
            cell.tid = material.getKey();
            cell.need = need;
            cell.ui->setVisible(true);
            // The counter has already moved on, hence the minus 1: the first cell lies at x 0, the
            // second at one cell width.
            cell.ui->setPosition(double(shown - 1) * width, 0);
            PropsGrid& grid = gridOn(cell.ui->seekByName("itemCon"));
            grid.setScale(kMaterialScale);
            grid.setIsShowNumLabel(false);
            const PropsBaseVo* vo = props().getPropsBaseVoByTid(cell.tid);
            grid.setDataByPropsBaseVo(vo);
            auto name = cell.ui->seek<engine::Label>("labName");
            name->setText(vo ? std::string(vo->getName()) : std::string());
            if (vo) {
                Color::setLabelColor(*name, Color::getPropsColorStr(vo->getColor()));
            }
            updateMaterialNum(cell);
        }
    }
    // The way to other gems is offered only when the bag has no fitting gem and the inlaid one, if
    // there is one, cannot be upgraded.
    mBtnGoMix->setVisible(mShowGemDataList.empty() && !recipe);
    // Has to follow the visibility changes above, because the list height depends on which of the
    // lower parts is shown.
    fitGemList();
    checkUpgradeThingTip();
    updateGuide();
}

void EquipGemInlayTab::fitGemList() {
    // The list ends at the upgrade area, else at the button, else at the general bottom gap. With
    // the top at 80 and the upgrade area at 500 it is 420 high, and an empty picture of height 100
    // is centred at y 240. A negative height becomes 0.
    double bottom = mRightArea->getSize().height - UIDefine::getLeftListBottomGap();
    if (mUpgradeArea->isVisible()) {
        bottom = mUpgradeArea->getPosition().y;
    } else if (mBtnGoMix->isVisible()) {
        bottom = mBtnGoMix->getPosition().y;
    }
    const double height = std::max(0.0, bottom - mGemListTop);
    mGvGem->setSize({mGvGem->getSize().width, height});
    mImgEmpty->setPosition(mImgEmpty->getPosition().x, mGemListTop + (height - mImgEmpty->getSize().height) / 2);
}

void EquipGemInlayTab::clearMaterials() {
    // Cells stay in the list for reuse, so visibility is what marks one as in use. The upgrade
    // check, the upgrade tap and the bag refresh all rely on it.
    for (MaterialCell& cell : mMaterialItemList) {
        giveBack(*cell.ui->seekByName("itemCon"));
        cell.tid = cell.need = 0;
        cell.enough = false;
        cell.ui->setVisible(false);
    }
}

void EquipGemInlayTab::updateMaterialNum(MaterialCell& cell) {
    const int64_t have = app().modules().get<BagManager>().getPropsNumByTid(cell.tid);
    // The need already leaves out the inlaid gem, so the bag count is compared as it is. Having 3
    // with a need of 2 is enough and reads 3/2; having 1 is not and takes the other colour.
    cell.enough = have >= cell.need;
    cell.ui->seek<engine::RichLabel>("rlblNum")->setText(
        HtmlUtil::color(std::to_string(have), cell.enough ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr()) +
        "/" + std::to_string(cell.need));
}

void EquipGemInlayTab::onGemItemEnter(int index, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell || index < 0 || size_t(index) >= mShowGemDataList.size()) {
        return;
    }
    const std::shared_ptr<const PropsVo>& gem = mShowGemDataList[size_t(index)];
    mGemItemList[index] = cell;
    PropsGrid& grid = gridOn(cell->seekByName("itemCon"));
    grid.setScale(kCellGridScale);
    grid.getUI()->setTouchEnabled(false);
    grid.getIconArea()->setTouchEnabled(false);
    grid.setDataByPropsVo(gem, std::nullopt);
    auto name = cell->seek<engine::Label>("labName");
    name->setText(std::string(gem->getName()));
    Color::setLabelColor(*name, Color::getPropsColorStr(gem->getColor()));
    cell->seek<engine::RichLabel>("rlblAtt")->setText(firstAttLine(gem->getTid(), kGreyNameColor));
    const PropsBaseVo* inlaid = mNowSelectGemIndex ? mHoles[size_t(*mNowSelectGemIndex - 1)].gem : nullptr;
    // A gem is marked when the hole is empty or holds a lower level. Over an inlaid level 3, a
    // level 4 gem is marked and another level 3 is not.
    if (!inlaid || gemLevel(inlaid) < gem->getSubSubType()) {
        ThingTipIcon::show(cell, cell->getSize().width, 0);
    } else {
        ThingTipIcon::hide(cell);
    }
    if (isActived()) {
        bindGemItem(index, cell);
    }
}

void EquipGemInlayTab::bindGemItem(int index, const std::shared_ptr<engine::Widget>& cell) {
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    // Only the index is captured; the gem is looked up at the time of the tap, so it comes from
    // the list as it stands then.
    bindEvent(cell, engine::WidgetEvents::Clicked,
              [this, index](const engine::WidgetEvent&) { onClickGemItemHandler(index); });
}

void EquipGemInlayTab::onGemItemLeave(const std::shared_ptr<engine::Widget>& cell) {
    if (!cell) {
        return;
    }
    // Undoes what entering set up, so a reused cell brings no old mark, pooled grid or tap action
    // with it.
    ThingTipIcon::hide(cell);
    giveBack(*cell->seekByName("itemCon"));
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    std::erase_if(mGemItemList, [&](const auto& entry) { return entry.second.lock() == cell; });
}

// ---- red points

void EquipGemInlayTab::checkThingTip() {
    for (size_t i = 0; i < mZsItemList.size(); ++i) {
        const auto& button = mZsItemList[i];
        if (gems().getThingTipByZsLv(int(i))) {
            ThingTipIcon::show(button, button->getSize().width, 0);
            // Works only while no tier is selected. The loop goes upwards, so the lowest tier with
            // a red point wins, and later ones find the selection already made.
            if (!mNowSelectZsLv) {
                selectZsLv(int(i));
            }
        } else {
            ThingTipIcon::hide(button);
        }
    }
    for (const auto& [pos, weak] : mEquipItemList) {
        if (auto cell = weak.lock()) {
            checkEquipItemThingTip(pos, cell);
        }
    }
    checkGemHoleThingTip();
    checkUpgradeThingTip();
}

void EquipGemInlayTab::checkEquipItemThingTip(int pos, const std::shared_ptr<engine::Widget>& cell) {
    const std::shared_ptr<const PropsVo> item =
        mNowSelectZsLv ? app().modules().get<RoleEquipManager>().getEquipByPos(*mNowSelectZsLv, pos) : nullptr;
    // A piece can only be found when a tier is selected, so the first condition also protects the
    // access to the optional.
    if (item && gems().getThingTipByZsLvAndEquip(*mNowSelectZsLv, *item)) {
        ThingTipIcon::show(cell, cell->getSize().width, 0);
    } else {
        ThingTipIcon::hide(cell);
    }
}

bool EquipGemInlayTab::holeThingTip(const Hole& hole) const {
    const std::shared_ptr<const PropsVo> item = selectedPiece();
    // Without a piece or its record, or for a second hole the tier does not have, there is nothing
    // the player could do, so no red point.
    if (!item || !recordOf(item.get()) || (hole.index == 2 && holeCount() < 2)) {
        return false;
    }
    const auto candidates = getCandidates(false);
    // An empty hole needs just one fitting gem in the bag. A filled one goes on to look for a
    // better gem, then for an upgrade the bag can pay for.
    if (!hole.gem) {
        return !candidates.empty();
    }
    for (const auto& c : candidates) {
        if (gems().checkGemIsBetter(hole.gem->getTid(), c->getTid())) {
            return true;
        }
    }
    const SynthesisPropsBaseVo* recipe = findUpgradeRecipe(hole.gem);
    if (!recipe) {
        return false;
    }
    const BagManager& bag = app().modules().get<BagManager>();
    for (const KeyValueVo& m : recipe->getConSumeList()) {
        // As in setRightGemList, the inlaid gem pays for one unit: a cost of 3 of its own tid asks
        // for 2 in the bag, and a cost of 1 asks for none.
        const int64_t need = m.getValue() - (m.getKey() == hole.gem->getTid() ? 1 : 0);
        if (need > 0 && bag.getPropsNumByTid(m.getKey()) < need) {
            return false;
        }
    }
    return true;
}

// Relies on hole.gem, so it has to run after the holes have been updated for the current piece.
void EquipGemInlayTab::checkGemHoleThingTip() {
    for (const Hole& hole : mHoles) {
        if (holeThingTip(hole)) {
            ThingTipIcon::show(hole.ui, hole.ui->getSize().width, 0);
        } else {
            ThingTipIcon::hide(hole.ui);
        }
    }
}

void EquipGemInlayTab::checkUpgradeThingTip() {
    // The red point needs a visible upgrade area and at least one visible material, all of them
    // sufficient. Costs at 5/5 and 2/3 give none, and a gem without a recipe has no visible cell,
    // so none either.
    bool red = mUpgradeArea->isVisible();
    size_t shown = 0;
    for (const MaterialCell& cell : mMaterialItemList) {
        if (cell.ui->isVisible()) {
            ++shown;
            red = red && cell.enough;
        }
    }
    if (red && shown > 0) {
        ThingTipIcon::show(mBtnUpgrade, mBtnUpgrade->getSize().width, 0);
    } else {
        ThingTipIcon::hide(mBtnUpgrade);
    }
}

// ---- tutorial

void EquipGemInlayTab::checkGuide() {
    GuideManager& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() != GuideConst::GuideType::Stone) {
        return;
    }
    // Other steps are checked at once. Step Four points at a cell of the gem list and is checked
    // only after a delay.
    if (guide.getCurrentGuideStepId() != GuideConst::GuideStep::Four) {
        mGuidePart.check();
        return;
    }
    // An earlier wait is cancelled first, so at most one is pending for the page.
    stopGuideTimer();
    mGuideTimer = app().game().timer().delayCallback(
        kGuideGemDelay,
        [this] {
            // The callback has fired, so its id is cleared before anything else and stopGuideTimer
            // will not try to cancel it.
            mGuideTimer = 0;
            mGuidePart.check();
            const GuideParticipant::Step* shown = mGuidePart.shown();
            // Noted only if step Four is the step now shown. From then on updateGuide announces
            // step Five.
            if (shown && shown->step == GuideConst::GuideStep::Four) {
                mGemState = true;
            }
        },
        this);
}

void EquipGemInlayTab::updateGuide() {
    if (!mGuide) {
        return;
    }
    // Reached at the end of each rebuild of the gem list. Before step Four has been shown this
    // announces Four; the next rebuild after that, such as one caused by an inlaid gem, moves the
    // guide on to Five.
    if (mGemState) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Five,
                                           std::optional<bool>(false), std::optional<bool>(true), std::nullopt);
    } else {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Four,
                                           std::optional<bool>(true), std::optional<bool>(true), std::nullopt);
    }
}

void EquipGemInlayTab::stopGuideTimer() {
    // An id of 0 means nothing is pending. The application and its game are checked because a page
    // can be closed while they are being taken down; the id is reset in either case.
    if (mGuideTimer && AppContext::currentOrNull() && app().hasGame()) {
        app().game().timer().stopDelayCallback(mGuideTimer);
    }
    mGuideTimer = 0;
}

// ---- taps and answers

void EquipGemInlayTab::onClickHoleHandler(int index) {
    // Without a piece there is nothing to put a gem into, so the list is not opened.
    if (!selectedPiece()) {
        return;
    }
    setNowSelectGemIndex(index);
}

void EquipGemInlayTab::onClickGemItemHandler(int index) {
    const std::shared_ptr<const PropsVo> item = selectedPiece();
    if (!item || !mNowSelectGemIndex || index < 0 || size_t(index) >= mShowGemDataList.size()) {
        return;
    }
    const int64_t tid = mShowGemDataList[size_t(index)]->getTid();
    const PropsBaseVo* inlaid = mHoles[size_t(*mNowSelectGemIndex - 1)].gem;
    // Choosing a gem with the tid that is already in the hole sends no request and plays no sound.
    if (inlaid && inlaid->getTid() == tid) {
        return;
    }
    playSound("ui_xiangqian");
    // Sends the piece's id, the hole number from 1 and the gem's tid. Nothing is redrawn here;
    // that follows when the new detail reaches onEquipDataBackHandler.
    app().globalEvents().dispatchEvent(Event::EQUIP_GEM_INLAY, item->getId(), *mNowSelectGemIndex, tid);
}

void EquipGemInlayTab::onClickUnloadHandler(int index) {
    const std::shared_ptr<const PropsVo> item = selectedPiece();
    if (!item) {
        return;
    }
    playSound("ui_chaichu");
    // Uses the hole whose button was tapped, which need not be the selected one.
    app().globalEvents().dispatchEvent(Event::EQUIP_GEM_UNLOAD, item->getId(), index);
}

void EquipGemInlayTab::onClickUpgradeHandler() {
    const std::shared_ptr<const PropsVo> item = selectedPiece();
    if (!item || !mNowSelectGemIndex) {
        return;
    }
    // The first material that falls short opens its access tip for the needed amount and ends the
    // tap, so the request is sent only when every visible cost is covered.
    for (const MaterialCell& cell : mMaterialItemList) {
        if (cell.ui->isVisible() && !cell.enough) {
            PropsConst::openPropsTipsAndAccess(cell.tid, cell.need);
            return;
        }
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_GEM_UPGRADE, item->getId(), *mNowSelectGemIndex);
}

void EquipGemInlayTab::onClickGoMixHandler() {
    if (!mShowGemDataList.empty()) {
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{kGemAccessId});
}

void EquipGemInlayTab::onClickGetEquipHandler() {
    if (!mNowSelectZsLv || !mNowSelectEquipType) {
        return;
    }
    // The access id is built from tier and position: tier 2 and position 3 give 1000 + 200 + 3 =
    // 1203. Ids of different tiers stay apart as long as positions are below 100.
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr,
                         TipsConst::AccessData{1000 + int64_t(*mNowSelectZsLv) * 100 + *mNowSelectEquipType});
}

void EquipGemInlayTab::onEquipDataBackHandler(const EquipDataVo& vo) {
    if (!EquipTierCells::isRoleWornDetail(vo)) {
        return;
    }
    if (mNowSelectZsLv) {
        // Only a cell on screen that shows the reported piece is redrawn; the others pick up their
        // gems when they enter.
        for (const auto& [pos, weak] : mEquipItemList) {
            auto item = app().modules().get<RoleEquipManager>().getEquipByPos(*mNowSelectZsLv, pos);
            auto cell = weak.lock();
            if (cell && item && item->getId() == vo.getId()) {
                drawEquipItemGems(pos, *cell);
            }
        }
    }
    // The holes are updated before the red points, which are worked out from the gems stored in
    // them.
    updateMidDynamicInfo();
    checkThingTip();
}

void EquipGemInlayTab::onInlaySuccessHandler(const int& hole) {
    // The number comes with the event and is used as an array index, so anything other than 1 or 2
    // plays no effect.
    if (hole == 1 || hole == 2) {
        const auto& ui = mHoles[size_t(hole - 1)].ui;
        auto effect = app().modules().get<UIEffectManager>().play(kInlayEffect, ui);
        effect->setName("eff" + std::to_string(kInlayEffect));
        effect->setPosition(ui->getSize().width / 2, ui->getSize().height / 2);
    }
    // If the new detail has not arrived yet, the hole still counts as empty and stays selected;
    // updateMidDynamicInfo repeats the choice once the detail is there.
    checkAutoSelectGem();
}

void EquipGemInlayTab::onUnloadSuccessHandler(const int& hole) {
    // Has the same range check as the inlay answer, but leaves the selection alone, so the list
    // stays on the current hole.
    if (hole == 1 || hole == 2) {
        const auto& ui = mHoles[size_t(hole - 1)].ui;
        auto effect = app().modules().get<UIEffectManager>().play(kUnloadEffect, ui);
        effect->setName("eff" + std::to_string(kUnloadEffect));
        effect->setPosition(ui->getSize().width / 2, ui->getSize().height / 2);
    }
}

void EquipGemInlayTab::onBagUpdateHandler() {
    // Candidates and costs both depend on the bag, so the open list is rebuilt; while it is closed
    // this returns at once.
    setRightGemList();
    for (MaterialCell& cell : mMaterialItemList) {
        if (cell.ui->isVisible()) {
            updateMaterialNum(cell);
        }
    }
    // Comes last because the red point on the upgrade button reads the enough flags refreshed
    // above.
    checkThingTip();
}

// Adds buttons for newly reached tiers and refreshes the red points, while a tier that is already
// selected stays selected.
void EquipGemInlayTab::onZsLvChangeHandler() { updateZsList(); }
