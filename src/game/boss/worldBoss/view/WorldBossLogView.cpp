/*
 * Shows the drop records of the selected world boss as a scrolling list. Each activation and each
 * BOSS_KILL_DROP_LIST event run showList, which copies the manager's records for the boss selected
 * at that moment and reloads the grid. The grid's ItemEnter notice then has onItemEnter fill a row
 * from that copy, with logText building the coloured line. configUI has to run first, since it
 * finds the widgets and gives the grid its row model.
 */
#include "game/boss/worldBoss/view/WorldBossLogView.h"

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/MonsterBaseVo.h"

namespace {

constexpr int64_t kLineText = 70168;
constexpr int64_t kNoSceneText = 70169;
constexpr const char* kFinderColour = "#f1d593";
constexpr const char* kBossColour = "#51fdff";
constexpr const char* kItemGrey = "#a7a5a6";
constexpr const char* kTimeLayout = "yyyy年mm月dd日 hh时MM分";

// The view points into the string of the argument, so it may be used only while that argument
// lives.
std::optional<std::string_view> colourOf(const std::optional<std::string>& colour) {
    return colour ? std::optional<std::string_view>(*colour) : std::nullopt;
}

} // namespace

void WorldBossLogView::configUI() {
    BaseViewT102::configUI();
    setTitle(kTitle);
    mGvList = getWidget<engine::GridView>("gvList");
    mNoList = getWidget("noList");
    engine::Widget::Ptr item = getWidget("logItem");
    item->setVisible(false);
    // The layout's own item stays hidden, so the model is a clone made visible; a grid that
    // already has a model keeps it.
    if (!mGvList->getItemModel()) {
        engine::Widget::Ptr model = item->clone();
        model->setVisible(true);
        mGvList->setItemModel(model);
    }
    // Rows are filled by the grid's own notice, whatever the input state.
    mItemEnter =
        mGvList->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
}

void WorldBossLogView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL("ui_zhankai"), 1, 1);
    // Shows what the manager already holds, without waiting for the next event.
    showList();
}

void WorldBossLogView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    app().modules().get<WorldBossManager>().addEventListener<&WorldBossLogView::showList>(
        WorldBossManager::LocalEvent::BOSS_KILL_DROP_LIST, this);
}

void WorldBossLogView::removeAllGlobalEventHandler() {
    // The modules or the manager may already be gone when the view is torn down; then there is no
    // listener left to take off.
    if (ModulesDefine* m = liveModules()) {
        if (auto* world = m->find<WorldBossManager>()) {
            world->removeEventListener<&WorldBossLogView::showList>(WorldBossManager::LocalEvent::BOSS_KILL_DROP_LIST,
                                                                    this);
        }
    }
    BaseViewT102::removeAllGlobalEventHandler();
}

void WorldBossLogView::showList() {
    const WorldBossManager& world = app().modules().get<WorldBossManager>();
    // A copy, so row indices keep matching these records even if the manager's list changes before
    // the next reload.
    mDataList = world.getBossKillDropList(world.getSelectBossTid());
    mGvList->setItemCount(mDataList.size());
    mGvList->reloadData();
    mNoList->setVisible(mDataList.empty());
    if (!mDataList.empty()) {
        mGvList->jumpToTop();
    }
}

// A missing template never drops the line: an unknown map gets a fixed text, an unknown monster an
// empty name, and an unknown item its number, so item 5001 without a template reads "5001" in
// grey.
std::string WorldBossLogView::logText(const WorldBossDropRecord& record) {
    ModulesDefine& modules = app().modules();
    const CampConst::CampLogName camp = CampConst::getCampNameForLog(record.campId);
    // A player's name shows as written, never as markup.
    const std::string finder = HtmlUtil::color(camp.name, colourOf(camp.colour)) +
                               HtmlUtil::color(HtmlUtil::escape(record.playeName), kFinderColour);

    const SceneManager& scene = modules.get<SceneManager>();
    const SceneManager::SceneConfigData* map = scene.getSceneConfigDataByTid(record.mapTid);
    const std::string mapName = map ? map->name : LanguageUtil::getLanguage(kNoSceneText);

    std::string bossName;
    if (const MonsterBaseVo* monster = scene.getMonsterBaseDataByTid(record.monsterTid)) {
        bossName = monster->getName();
    } else {
        log_warn("WorldBossLogView: no monster template " + std::to_string(record.monsterTid));
    }

    std::string itemName;
    if (const PropsBaseVo* item = modules.get<PropsManager>().getPropsBaseVoByTid(record.itemTid)) {
        itemName = HtmlUtil::color(item->getName(), Color::getPropsColorStr(item->getColor()));
    } else {
        log_warn("WorldBossLogView: no item template " + std::to_string(record.itemTid));
        itemName = HtmlUtil::color(std::to_string(record.itemTid), kItemGrey);
    }
    return LanguageUtil::getLanguage(kLineText, finder, mapName, HtmlUtil::color(bossName, kBossColour), itemName);
}

void WorldBossLogView::onItemEnter(const engine::WidgetEvent& e) {
    // The index counts from 0. The negative test must come before the cast, which would turn -1
    // into a huge number.
    if (e.index < 0 || static_cast<size_t>(e.index) >= mDataList.size() || !e.item) {
        return;
    }
    const WorldBossDropRecord& record = mDataList[static_cast<size_t>(e.index)];
    if (auto rich = e.item->seek<engine::RichLabel>("richText")) {
        rich->setText(logText(record));
    }
    if (engine::Widget::Ptr top = e.item->seek<engine::Widget>("imgTopIcon")) {
        // Set both ways, because a reused row would otherwise keep the mark of its former record.
        top->setVisible(record.isTop);
    }
    if (auto time = e.item->seek<engine::Label>("labTime")) {
        time->setText(TimeUtil::timeConversion(record.time, kTimeLayout, TimeUtil::Zone::Device));
    }
}
