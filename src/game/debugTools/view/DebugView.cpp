/*
 * Presents the GM command catalogue as two grids, the modules in one and the chosen module's
 * commands in the other, and sends lines from a text box. Choosing a module copies its commands
 * and refills the second grid; choosing a command puts its example text in the box for editing.
 * Submitted text, the one-key batches and the item button all end in sendLine, which raises
 * DEBUG_SEND_MSG, so the view runs no command itself. Grid cells are reused, so a cell carries its
 * module or example as a parameter that its click handler reads.
 */
#include "game/debugTools/view/DebugView.h"

#include <random>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/debug/DebugEvents.h"
#include "game/debug/model/DebugManager.h"
#include "game/debugTools/view/DebugViewUtil.h"
#include "game/message/view/MessageView.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"

namespace {
constexpr const char* kTitle = "GM命令";
constexpr const char* kModuleParam = "module";
constexpr const char* kEgParam = "eg";

DebugManager* debugViewDebugModel() { return DebugManager::find(theGame().ctx()); }

std::string pick(AppContext& ctx, int64_t low, int64_t high) {
    return std::to_string(std::uniform_int_distribution<int64_t>(low, high)(ctx.random()));
}

void setLabel(const engine::Widget::Ptr& item, const char* name, const std::string& text) {
    if (auto lab = item->seek<engine::Label>(name)) {
        lab->setText(text);
    }
}
} // namespace

// Batch 1 draws its random numbers anew at each call. Batch 4 sets to 0 seven of the twelve values
// batch 2 raises; hp_max, hp, phy_def, magic_def and real_def are left as they are. A number
// outside 1 to 4 gives no lines.
std::vector<std::string> DebugView::oneKeyLines(int batch, AppContext& ctx) {
    switch (batch) {
    case 1: {
        std::vector<std::string> lines{"module_all", "set lvl 150", "zhuangsheng_lv 1", "equip forge zhuansheng 0",
                                       "equip forge zhuansheng 1"};
        lines.push_back("pet get " + pick(ctx, 6, 15));
        lines.push_back("pet addexp 130000000");
        lines.push_back("wingskin " + pick(ctx, 201, 205));
        lines.push_back("skill all");
        lines.push_back("fashion all permanent");
        lines.push_back("add gold " + pick(ctx, 30, 500));
        return lines;
    }
    case 2:
        return {"set hp_max 99999999", "set hp 99999999",  "set atk 99999999",  "set phy_def 99999999",
                "set magic_def 99999999", "set hit 10000",  "set dodge 10000",   "set crit 10000",
                "set anti_crit 10000",   "set phy_atk_pen 10000", "set real_atk 10000", "set real_def 10000"};
    case 3:
        return {"set speed 2000"};
    case 4:
        return {"set atk 0",       "set hit 0",         "set dodge 0", "set crit 0",
                "set anti_crit 0", "set phy_atk_pen 0", "set real_atk 0"};
    default:
        return {};
    }
}

void DebugView::configUI() {
    BaseViewT102::configUI();
    setTitle(kTitle);
    mModuleGrid = getWidget<engine::GridView>("gvLeftList");
    mCommandGrid = getWidget<engine::GridView>("gvCommond");
    mText = getWidget<engine::EditBox>("tbText");
    // The item templates are the grids' item models ("btnLeftListItem", "btnCommond").
    mModuleGrid->getItemModel()->setParam("scale_disabled", int64_t{1});
    mCommandGrid->getItemModel()->setParam("scale_disabled", int64_t{1});
}

void DebugView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    mModuleNames.clear();
    if (DebugManager* debug = debugViewDebugModel()) {
        for (const auto& entry : debug->getGmCommands()) {
            mModuleNames.push_back(entry.first);
        }
    }
    // Sorted before the default is taken, so the first opening selects the module at the top of
    // the list. A later opening keeps the earlier choice.
    DebugManager::sortModule(mModuleNames);
    if (!mSelectModule && !mModuleNames.empty()) {
        mSelectModule = mModuleNames.front();
    }
    // Has to run before refreshCommandGrid, which sizes its grid by mCommands.
    loadCommands();
    mModuleGrid->setTouchEnabled(true);
    mModuleGrid->setItemCount(mModuleNames.size());
    mModuleGrid->reloadData();
    refreshCommandGrid();
    refreshPropsArea();
}

bool DebugView::deactive() { return BaseViewT102::deactive(); }

void DebugView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    // Cells coming into view are no player input: connected directly.
    mModuleEnter = mModuleGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onModuleEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    mCommandEnter = mCommandGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onCommandEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    bindEvent<&DebugView::onSubmitClick>(getWidget("btnSubmit"), engine::WidgetEvents::Clicked);
    bindEvent(getWidget("btnAudioTest"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { theGame().ctx().globalEvents().dispatchEvent(Event::DEBUG_OPEN_AUDIO_VIEW); });
    for (int batch = 1; batch <= 4; ++batch) {
        // The batch is captured by value, so each button keeps its own number after the loop has
        // moved on.
        bindEvent(getWidget("btnOneKey" + std::to_string(batch)), engine::WidgetEvents::Clicked,
                  [this, batch](const engine::WidgetEvent&) { onOneKey(batch); });
    }
    bindEvent(getWidget("btnOpenDebug"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { theGame().scene().toggleDebugHud(); });
    bindEvent(getWidget("btnOpenPropsDebug"), engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {
        // The cast gives null when nothing was opened or the window is of another type, and the
        // switch is then left out.
        if (auto* message = dynamic_cast<MessageView*>(theGame().ui().open("MessageView"))) {
            message->setIsShowPropsLab(!message->getIsShowPropsLab());
        }
    });
    bindEvent<&DebugView::onGetPropsClick>(getWidget("btnGetProps"), engine::WidgetEvents::Clicked);
}

void DebugView::unbindAllEvents() {
    BaseViewT102::unbindAllEvents();
    // These two connections were made without bindEvent, so they are dropped here by hand.
    mModuleEnter = {};
    mCommandEnter = {};
}

// None for a module the catalogue no longer holds.
void DebugView::loadCommands() {
    // Emptied first, so a missing manager, module or list leaves an empty grid and not the
    // previous module's commands. The list is copied, so the cells do not depend on the manager's
    // own vector.
    mCommands.clear();
    DebugManager* debug = debugViewDebugModel();
    if (const std::vector<DebugVo>* list = debug && mSelectModule ? debug->getCommandsByModule(*mSelectModule) : nullptr) {
        mCommands = *list;
    }
}

void DebugView::refreshCommandGrid() {
    setTitle(std::string(kTitle) + " - " + mSelectModule.value_or(""));
    mCommandGrid->setTouchEnabled(true);
    mCommandGrid->setItemCount(mCommands.size());
    mCommandGrid->reloadData();
    // A scroll position from a longer module could otherwise carry over; each module starts at its
    // first command.
    mCommandGrid->jumpToItem(0);
}

void DebugView::onModuleEnter(size_t index, const engine::Widget::Ptr& item) {
    if (index >= mModuleNames.size()) {
        return;
    }
    setLabel(item, "labModule", mModuleNames[index]);
    item->setParam(kModuleParam, mModuleNames[index]);
    // A reused cell keeps its binding: it reads the cell's module at the press.
    if (!item->getParamBool("bound")) {
        item->setParam("bound", true);
        // The handler belongs to the cell it reads, so a strong pointer would keep the cell alive
        // through itself; the weak one avoids that cycle. The index is not captured, since the
        // cell may show another module by then.
        bindEvent(item, engine::WidgetEvents::Clicked, [this, cell = std::weak_ptr<engine::Widget>(item)](const engine::WidgetEvent&) {
            auto w = cell.lock();
            if (!w) {
                return;
            }
            mSelectModule = w->getParamString(kModuleParam);
            loadCommands();
            refreshCommandGrid();
        });
    }
}

void DebugView::onCommandEnter(size_t index, const engine::Widget::Ptr& item) {
    if (index >= mCommands.size()) {
        return;
    }
    const DebugVo& vo = mCommands[index];
    setLabel(item, "lblName", vo.getDesc().value_or(""));
    setLabel(item, "lblCmd", "命令：" + vo.getGm().value_or(""));
    // Written at every entry, before the bound test, because a reused cell still holds the example
    // of the command it showed last.
    item->setParam(kEgParam, vo.getEg().value_or(""));
    if (!item->getParamBool("bound")) {
        item->setParam("bound", true);
        bindEvent(item, engine::WidgetEvents::Clicked, [this, cell = std::weak_ptr<engine::Widget>(item)](const engine::WidgetEvent&) {
            if (auto w = cell.lock()) {
                // Replaces whatever was typed and sends nothing; the line goes out in
                // onSubmitClick.
                mText->setText(w->getParamString(kEgParam));
            }
        });
    }
}

void DebugView::refreshPropsArea() {
    auto area = getWidget("getPropsArea");
    DebugManager* debug = debugViewDebugModel();
    const std::optional<int64_t> tid = debug ? debug->getLastCheckPropsTid() : std::nullopt;
    PropsManager* props = theGame().ctx().modules().find<PropsManager>();
    const PropsBaseVo* vo = tid && props ? props->getPropsBaseVoByTid(*tid) : nullptr;
    // The area needs both a last checked item and its base data; while either is absent it stays
    // hidden, and the button's parameters are not touched.
    if (!tid || !vo) {
        area->setVisible(false);
        return;
    }
    area->setVisible(true);
    // An item whose maximum is 1 is asked for singly, any other by 100.
    const int64_t num = vo->getMaxNum() == 1 ? 1 : 100;
    const std::string name = HtmlUtil::color(vo->getName(), Color::getPropsColorStr(vo->getColor()));
    auto label = getWidget<engine::RichLabel>("btnLab");
    label->setText(HtmlUtil::color("我要" + std::to_string(num) + "个" + name, "#ffdfe2"));
    auto button = getWidget("btnGetProps");
    // The button keeps the number and id it was labelled with, so a press sends what the label
    // says even if another item is checked meanwhile.
    button->setParam("num", num);
    button->setParam("tid", *tid);
}

void DebugView::sendLine(const std::string& line, bool toast) {
    theGame().ctx().globalEvents().dispatchEvent(Event::DEBUG_SEND_MSG, line, toast);
}

void DebugView::onSubmitClick() {
    const std::string text = mText->getText();
    // Each piece goes out as its own command, in order. The box keeps its text and, unlike
    // onOneKey, nothing here closes the window, so the lines can be sent again.
    for (const std::string& piece : ExtendString::splitstring(text, "\r\n")) {
        sendLine(piece, true);
    }
}

void DebugView::onOneKey(int batch) {
    for (const std::string& line : oneKeyLines(batch, theGame().ctx())) {
        sendLine(line, false);
    }
    close();
}

void DebugView::onGetPropsClick() {
    auto button = getWidget("btnGetProps");
    DebugViewUtil::toast(theGame().ctx(), "你说要就给你？");
    // With tid 5001 and num 100 the line is "add item 5001 100 0 0".
    sendLine("add item " + std::to_string(button->getParamInt("tid")) + " " + std::to_string(button->getParamInt("num")) +
                 " 0 0",
             false);
}
