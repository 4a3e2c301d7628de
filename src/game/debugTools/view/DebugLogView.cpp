/*
 * Shows the typed debug log and, on another tab, a login form. Opening the window selects the Log
 * tab and rebuilds both the type buttons and the lines from DebugManager; after that, its ADD_LOG
 * and CLEAR_LOG events change the lists in place. The selected type filters the lines shown, the
 * lines appended and the text copied. Each type button carries its type as a widget parameter,
 * which is how selection, clicks and new records find it. The login form hands its values to
 * LoginManager and may ask for an account change.
 */
#include "game/debugTools/view/DebugLogView.h"

#include <cctype>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/debug/DebugEvents.h"
#include "game/debugTools/view/DebugViewUtil.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"

namespace {
constexpr const char* kTimeColour = "#a6a6a6";
constexpr const char* kTypeParam = "type";

DebugManager* debugModel() { return DebugManager::find(theGame().ctx()); }

void markSelected(const engine::Widget::Ptr& w, bool selected) {
    if (auto b = std::dynamic_pointer_cast<engine::Button>(w)) {
        b->setState(selected ? 1 : 0);
    }
}

// The id after the first "_" of a tab button's name.
std::optional<int> tabIdOf(const std::string& name) {
    // For "tabBtn_1" the underscore is at 6 and the text from 7 on, "1", gives tab 1. A name with
    // no underscore or no number after it gives none, and onTabClick ignores the click.
    const size_t at = name.find('_');
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<double> v = textToNumber(std::string_view(name).substr(at + 1));
    if (!v) {
        return std::nullopt;
    }
    return static_cast<int>(*v);
}
} // namespace

std::string DebugLogView::timeText(int64_t time) {
    return "[" + TimeUtil::timeConversion(time, "yyyy年mm月dd日 hh时MM分SS秒", TimeUtil::Zone::Device) + "] ";
}

std::string DebugLogView::stripSpaces(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The cast is needed because isspace is undefined for negative values, which the bytes of
        // UTF-8 Chinese text become where char is signed.
        if (!std::isspace(static_cast<unsigned char>(c))) {
            out += c;
        }
    }
    return out;
}

// "10 01" becomes 1001, while "3.5" is turned down for its fraction. NaN fails the comparison with
// its own trunc and infinity the range test, so the cast at the end gets a value that fits.
std::optional<int64_t> DebugLogView::serverIdOf(std::string_view text) {
    const std::optional<double> v = textToNumber(stripSpaces(text));
    // 2^63 is the first double beyond the range.
    if (!v || std::trunc(*v) != *v || *v < -9223372036854775808.0 || *v >= 9223372036854775808.0) {
        return std::nullopt;
    }
    return static_cast<int64_t>(*v);
}

void DebugLogView::configUI() {
    BaseViewT102::configUI();
    mTabArea = getWidget("tabArea");
    mWt2 = getWidget("wt2");
    mTabList = getWidget<engine::ListView>("tabListView");
    mBtnTemplate = getWidget<engine::Button>("btn");
    mContentList = getWidget<engine::ListView>("contentListView");
    mLogTemplate = getWidget<engine::RichLabel>("txtLog");
    mTxtAccount = getWidget<engine::EditBox>("txtAccount");
    mTxtServer = getWidget<engine::EditBox>("txtServer");
    mBtnTemplate->setVisible(false);
    mLogTemplate->setVisible(false);
    // Decided once: without the debug switch the Login tab can never be chosen.
    getWidget("tabBtn_0")->setVisible(theGame().ctx().config().Debug);
}

void DebugLogView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    mSelectTab = TabType::Log;
    updateTab();
}

bool DebugLogView::deactive() { return BaseViewT102::deactive(); }

void DebugLogView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    for (const auto& button : mTabArea->getChildren()) {
        bindEvent<&DebugLogView::onTabClick>(button, engine::WidgetEvents::Clicked);
    }
    bindEvent<&DebugLogView::onCopyClick>(getWidget("btnCopy"), engine::WidgetEvents::Clicked);
    bindEvent<&DebugLogView::onClearClick>(getWidget("btnClear"), engine::WidgetEvents::Clicked);
    bindEvent<&DebugLogView::onLoginClick>(getWidget("btnLogin"), engine::WidgetEvents::Clicked);
}

void DebugLogView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    if (DebugManager* debug = debugModel()) {
        // These listeners hang on the manager rather than on a widget, so
        // removeAllGlobalEventHandler has to take off the same two.
        debug->addEventListener<&DebugLogView::onAddLog>(DebugManager::LocalEvent::ADD_LOG, this);
        debug->addEventListener<&DebugLogView::onClearLog>(DebugManager::LocalEvent::CLEAR_LOG, this);
    }
}

void DebugLogView::removeAllGlobalEventHandler() {
    if (DebugManager* debug = debugModel()) {
        debug->removeEventListener<&DebugLogView::onAddLog>(DebugManager::LocalEvent::ADD_LOG, this);
        debug->removeEventListener<&DebugLogView::onClearLog>(DebugManager::LocalEvent::CLEAR_LOG, this);
    }
    BaseViewT102::removeAllGlobalEventHandler();
}

void DebugLogView::onTabClick(const engine::WidgetEvent& e) {
    if (!e.sender) {
        return;
    }
    const std::optional<int> id = tabIdOf(e.sender->getName());
    if (!id) {
        return;
    }
    // A tab already chosen is not rebuilt, which keeps the type filter while taps are being
    // counted. The tap that switches to the Log tab counts as well.
    if (*id != mSelectTab) {
        mSelectTab = *id;
        updateTab();
    }
    if (*id != TabType::Log) {
        return;
    }
    if (mLogTabTaps.tap(theGame().getTimer()) >= kTapsToConsole) {
        close();
        theGame().ctx().globalEvents().dispatchEvent(Event::DEBUG_OPEN_DEBUG_VIEW);
    }
}

void DebugLogView::updateTab() {
    const size_t areas = mWt2->getChildrenCount();
    // The last child of wt2 is left out: three children give area_0 and area_1. Writing i + 1 <
    // areas instead of i < areas - 1 also keeps an empty parent from wrapping the unsigned count.
    for (size_t i = 0; i + 1 < areas; ++i) {
        const std::string name = "area_" + std::to_string(i);
        const bool shown = static_cast<int>(i) == mSelectTab;
        if (engine::Widget::Ptr area = mWt2->getChildByName(name)) {
            area->setVisible(shown);
        }
        log_warn(">>>>>>>>需要显示", name, shown ? "true" : "false");
    }
    for (const auto& button : mTabArea->getChildren()) {
        markSelected(button, button->getName() == "tabBtn_" + std::to_string(mSelectTab));
    }
    if (mSelectTab == TabType::Log) {
        // The order matters: updateLogTab sets the type to All and updateLogContent then lists by
        // it.
        updateLogTab();
        updateLogContent();
    }
}

void DebugLogView::updateLogTab() {
    mTabList->removeAllItems();
    if (DebugManager* debug = debugModel()) {
        for (int type : debug->getLogTypeList()) {
            addTypeButton(type);
        }
    }
    mTabList->doLayout();
    mSelectType = DebugManager::DebugLogType::All;
    updateSelectBtn();
}

void DebugLogView::addTypeButton(int type) {
    auto button = std::static_pointer_cast<engine::Button>(mBtnTemplate->clone());
    button->setVisible(true);
    button->setParam(kTypeParam, static_cast<int64_t>(type));
    if (auto lab = button->seek<engine::Label>("lab")) {
        lab->setText(DebugManager::getLogTypeStr(type));
    }
    // Starts unselected: during a rebuild updateSelectBtn marks the chosen one afterwards, and a
    // button added by onAddLog must not disturb the selection.
    markSelected(button, false);
    bindEvent<&DebugLogView::onTypeClick>(button, engine::WidgetEvents::Clicked);
    mTabList->pushBackItem(button);
}

void DebugLogView::updateSelectBtn() {
    for (const auto& item : mTabList->getItems()) {
        markSelected(item, item->getParamInt(kTypeParam) == mSelectType);
    }
}

void DebugLogView::onTypeClick(const engine::WidgetEvent& e) {
    if (!e.sender) {
        return;
    }
    mSelectType = static_cast<int>(e.sender->getParamInt(kTypeParam));
    updateLogContent();
    updateSelectBtn();
}

void DebugLogView::updateLogContent() {
    mContentList->removeAllItems();
    if (DebugManager* debug = debugModel()) {
        for (const DebugManager::LogEntry& entry : debug->getLogListByType(mSelectType)) {
            addLine(entry);
        }
    }
    mContentList->doLayout();
    mContentList->jumpToBottom();
}

void DebugLogView::addLine(const DebugManager::LogEntry& entry) {
    auto line = std::static_pointer_cast<engine::RichLabel>(mLogTemplate->clone());
    line->setVisible(true);
    line->setText(HtmlUtil::color(timeText(entry.time), kTimeColour) + entry.content);
    // The content height depends on the text, so this follows setText; the width stays that of the
    // template and a wrapped message gets the room it needs.
    line->setSize({line->getSize().width, line->getContentSize().height});
    mContentList->pushBackItem(line);
}

void DebugLogView::onAddLog(const DebugManager::AddLogRecord& record) {
    if (record.addLogType) {
        // The button may be there already from updateLogTab, so the row is searched first to avoid
        // a second one for the same type.
        bool listed = false;
        for (const auto& item : mTabList->getItems()) {
            listed = listed || item->getParamInt(kTypeParam) == record.type;
        }
        if (!listed) {
            addTypeButton(record.type);
            mTabList->doLayout();
        }
    }
    // With type 2 selected, a record of type 3 adds no line here, though it may add a button;
    // choosing another type later rebuilds the lines from the manager.
    if (mSelectType == record.type || mSelectType == DebugManager::DebugLogType::All) {
        addLine({record.time, record.content});
    }
    mContentList->doLayout();
}

void DebugLogView::onClearLog() { mContentList->removeAllItems(); }

void DebugLogView::onCopyClick() {
    DebugManager* debug = debugModel();
    // Taken from the manager and not from the labels, so the clipboard text lacks the time colour
    // that addLine puts in.
    const std::vector<DebugManager::LogEntry> list =
        debug ? debug->getLogListByType(mSelectType) : std::vector<DebugManager::LogEntry>{};
    AppContext& ctx = theGame().ctx();
    if (list.empty()) {
        DebugViewUtil::toast(ctx, "当前选中日志标签没有内容");
        return;
    }
    std::string text;
    for (const DebugManager::LogEntry& entry : list) {
        text += timeText(entry.time) + entry.content + "\n";
    }
    theGame().input().setClipboardText(text);
    DebugViewUtil::toast(ctx, "当前选中标签日志已复制");
}

void DebugLogView::onClearClick() {
    if (DebugManager* debug = debugModel()) {
        // Asks the manager to clear its log; the lines on screen go in onClearLog, on the
        // CLEAR_LOG event, and the type buttons stay.
        debug->clearLog();
    }
}

void DebugLogView::onLoginClick() {
    AppContext& ctx = theGame().ctx();
    const std::optional<int64_t> server = serverIdOf(mTxtServer->getText());
    const std::string account = stripSpaces(mTxtAccount->getText());
    log_debug("debug login", account, server ? std::to_string(*server) : std::string("-"));
    if (LoginManager* login = ctx.modules().find<LoginManager>()) {
        login->setOriginAccount(account);
        login->setOriginServerID(server);
    }
    close();
    // The account and server were handed over first, so they are in place when the account change
    // is asked for. In CONNECT_SUCC or an earlier state no request is sent.
    if (static_cast<int>(ctx.gameManager().getGameState()) > static_cast<int>(GameState::CONNECT_SUCC)) {
        ctx.globalEvents().dispatchEvent(Event::REQUEST_CHANGE_ACCOUNT);
    }
}
