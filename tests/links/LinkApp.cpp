/*
 * Turns what a link does into text that tests can compare. EventSpy subscribes to the open events
 * on the bus and appends one line per event, with the describe overloads writing the arguments.
 * LinkApp starts a client on its own copy of the resources, runs it until loading ends, and
 * collects toast texts by polling the message view. Both keep what they gathered: lines grows with
 * each event and toasts() returns the whole history, so a test compares against everything since
 * the start.
 */
#include "LinkApp.h"

#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/NumberText.h"
#include "engine/ui/RichLabel.h"
#include "game/loading/LoadingController.h"
#include "game/message/Message.h"
#include "game/message/view/MessageView.h"

// Makes one subscriber per event, whose handler has exactly the argument types of that event. An
// event with an argument that no describe overload accepts fails to compile here.
template <class... A>
void EventSpy::listen(const EventName<A...>& ev) {
    struct Sub : Lifetime {
        EventSpy* spy;
        std::string name;
        void on(const std::decay_t<A>&... args) {
            std::string line = name;
            ((line += ' ', line += spy->describe(args)), ...);
            spy->lines.push_back(line);
        }
    };
    auto sub = std::make_shared<Sub>();
    // A plain pointer is enough, because the spy owns its subscribers through mHearings.
    sub->spy = this;
    sub->name = std::string(ev.name());
    mBus.addEventListener<&Sub::on>(ev, sub.get());
    // The bus is given only a raw pointer, so this entry keeps the subscriber alive. Stored as
    // shared_ptr to void, it still runs the right destructor.
    mHearings.push_back(sub);
}

// Events sent before this constructor has run are not in lines. The params table is kept so that
// describe can recognise it among the arguments.
EventSpy::EventSpy(GlobalEventSet& bus, TablePtr params) : mBus(bus), mParams(std::move(params)) {
    using namespace Event;
    listen(OPEN_SETTINGS);
    listen(OPEN_ROLE_INFO_VIEW);
    listen(OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    listen(REQ_NVN_ENTER);
    listen(OPEN_THREE_WAR_ENTER_VIEW);
    listen(OPEN_PERSON_EXAM_VIEW);
    listen(OPEN_GROW_SHIELD_VIEW);
    listen(OPEN_ASYN_ONEVSONE_ENTER_VIEW);
    listen(OPEN_STONE_VIEW);
    listen(OPEN_EQUIP_VIEW);
    listen(OPEN_EQUIP_BUILD_VIEW);
    listen(OPEN_PET_INFO_VIEW);
    listen(OPEN_PET_SKILL_BOOK_BUILD_VIEW);
    listen(OPEN_SYNTHESIS_VIEW);
    listen(OPEN_TOWER_VIEW);
    listen(OPEN_ONE_VS_MANY_ENTER_VIEW);
    listen(CAMP_OPEN_HALL_VIEW);
    listen(OPEN_SHOP_VIEW);
    listen(OPEN_TREASURE_MAP_VIEW);
    listen(OPEN_WELFARE_VIEW);
    listen(OPEN_PLAYCE_BOSS_QUICK);
    listen(OPEN_PLAYCE_BOSS_DETAIL);
    listen(CAMP_OPEN_ACTIVITY_VIEW);
    listen(CAMP_REQ_ENTER_SCENE);
    listen(CAMP_OPEN_STEP_VIEW);
    listen(OPEN_CHAT_VIEW);
    listen(CAMP_ASSIST_VIEW);
    listen(CAMP_OPEN_REDPOCKET_VIEW);
    listen(OPEN_CAMP_MINE_VIEW);
    listen(OPEN_PETALCHEMY_VIEW);
    listen(OPEN_SOULD_CARD_VIEW);
    listen(OPEN_SUPER_PET_VIEW);
    listen(DUP_TIME_DREAMLAND_VIEW);
    listen(OPEN_WAR_ORDER);
    listen(CAMP_WAR_REQ_ENTER);
    listen(OPEN_RANK_VIEW);
    listen(OPEN_INVESMENT_ACTIVITY_VIEW);
    listen(OPEN_SEVEN_ACTIVITY_VIEW);
    listen(OPEN_RING_TREASURE_VIEW);
    listen(OPEN_TASK_VIEW);
    listen(CAMP_LEVEL_UP_PROPS_VIEW);
    listen(OPEN_HOLIDAY_ACTIVITY_VIEW);
    listen(OPEN_BAG_VIEW);
    listen(OPEN_SKILL_VIEW);
    listen(REQUEST_TP);
    listen(OPEN_FIGURE_VIEW);
    listen(OPEN_WING_SOUL_VIEW);
    listen(OPEN_WEAPON_SPIRIT_VIEW);
    listen(OPEN_WEAPON_SOUL_VIEW);
    listen(REQUEST_OPEN_BOSS);
    listen(OPEN_GROW_ARMOR_VIEW);
    listen(OPEN_DAILY_DO_VIEW);
    listen(OPEN_FAKE_BE_STRONG);
    listen(OPEN_VIP_VIEW);
    listen(OPEN_TREASURE_MAP_DUP_ENTER);
    listen(OPEN_AUCTION_VIEW);
    listen(CAMP_OPTN_TASK_VIEW);
    listen(OPEN_PLACE_BOSS_VIEW);
    listen(CAMP_OPEN_LAND_VIEW);
    listen(OPEN_FIRST_RECHARGE_VIEW);
    listen(OPEN_DAY_FIRST_RECHARGE_VIEW);
    listen(CAMP_STUDY_VIEW);
    listen(OPEN_ZHUANSHENG_VIEW);
    listen(OPEN_RING_VIEW);
}

EventSpy::~EventSpy() = default;

// The kinds are tested one after another and whatever remains is read as a bool. A table equal to
// mParams prints as P and any other one only as {table}, without its contents. Strings are put in
// quotes, so the text "5" differs from the number 5.
std::string EventSpy::describe(const DynValue& v) const {
    if (v.isNil()) {
        return "nil";
    }
    if (v.isTable()) {
        return v.tableValue() == mParams ? "P" : "{table}";
    }
    if (v.isNumber()) {
        return numberToText(v.number());
    }
    if (v.isString()) {
        return '"' + v.stringValue() + '"';
    }
    return v.boolValue() ? "true" : "false";
}

// A missing request prints as nil and one with no field set as {}. With tabType 3 and tid 12 the
// result is {tabType=3,tid=12}.
std::string EventSpy::describe(const std::optional<TabRequest>& r) const {
    if (!r) {
        return "nil";
    }
    std::string out = "{";
    auto add = [&](const char* name, const std::string& value) {
        // A length of one means only the opening brace is there, so the first field gets no comma.
        if (out.size() > 1) {
            out += ',';
        }
        out += name;
        out += '=';
        out += value;
    };
    auto number = [&](const char* name, const std::optional<int64_t>& n) {
        if (n) {
            add(name, numberToText(*n));
        }
    };
    auto value = [&](const char* name, const DynValue& v) {
        if (!v.isNil()) {
            add(name, describe(v));
        }
    };
    // The order here is the order in the text, so changing it breaks expected lines. The tabType
    // and tab_type fields are separate and print under their own names.
    number("tabType", r->tabType);
    value("tabParam", r->tabParam);
    number("subTab", r->subTab);
    number("subTabType", r->subTabType);
    number("tab_type", r->tab_type);
    value("tab_param", r->tab_param);
    number("tid", r->tid);
    number("tabId", r->tabId);
    number("showType", r->showType);
    return out + "}";
}

std::string EventSpy::describe(const std::optional<int64_t>& n) const { return n ? numberToText(*n) : "nil"; }

std::string EventSpy::describe(bool b) const { return b ? "true" : "false"; }

std::string EventSpy::describe(SceneConst::SceneType s) const {
    switch (s) {
    case SceneConst::SceneType::BossSelf: return "BossSelf";
    case SceneConst::SceneType::WorldBoss: return "WorldBoss";
    case SceneConst::SceneType::HeartBoss: return "HeartBoss";
    case SceneConst::SceneType::DevilSquare_Boss: return "DevilSquare_Boss";
    case SceneConst::SceneType::TreasureBoss: return "TreasureBoss";
    }
    // Scene types not listed above all print alike, so a test cannot tell them apart.
    return "?";
}

// The language table has to be written before the app starts on that folder. As mRes is declared
// before mApp, the app is also destroyed before its resources.
LinkApp::LinkApp() {
    std::string rows = "return {\n";
    for (int id : {170003, 26102, 2424, 60010, 1046, 2969, 1047, 1048, 1052, 9145}) {
        // Row 1048 becomes [1048:{0}] and row 170003 just [170003], so a toast shows which row it
        // came from and which value was filled in.
        std::string text = "[" + numberToText(int64_t(id));
        // The condition texts take one placeholder.
        if (id == 1046 || id == 2969 || id == 1047 || id == 1048 || id == 1052) {
            text += ":{0}";
        }
        text += "]";
        rows += "    [" + numberToText(int64_t(id)) + "] = { show = 1, string = \"" + text + "\" },\n";
    }
    rows += "}\n";
    mRes.write("config/language.tbl", rows);
    mApp = std::make_unique<TestApp>(TestApp::Options{.resDir = mRes.dir.path()});
    mApp->start();
    // Stops as soon as loading is over, and after 200 frames at the latest.
    for (int i = 0; i < 200 && ctx().modules().get<LoadingController>().isLoading(); ++i) {
        mApp->frames(1);
    }
}

OpenLinkUtil& LinkApp::links() { return ctx().modules().get<OpenLinkUtil>(); }

ModuleOpenManager& LinkApp::unlock() { return ctx().modules().get<ModuleOpenManager>(); }

// Compares the view's running count with the one from the last call and, if it has grown, records
// the newest live toast. One call adds at most one entry however far the count moved, so it must
// be called between toasts, as settle() does.
std::vector<std::string> LinkApp::toasts() {
    MessageView* view = ctx().modules().get<Message>().view();
    if (view && view->shownCount() > mSeen) {
        mSeen = view->shownCount();
        std::string markup = view->liveToasts().back()->seek<engine::RichLabel>("labContent")->getText();
        const std::string head = "<font color='#FFFFFF'><text align = center>";
        const std::string tail = "</text></font>";
        // Removes the centring markup only when both ends match; a toast in another form is kept
        // whole.
        if (markup.starts_with(head) && markup.ends_with(tail)) {
            markup = markup.substr(head.size(), markup.size() - head.size() - tail.size());
        }
        mToasts.push_back(markup);
    }
    return mToasts;
}

// Passes 1.5 seconds in three steps of 500 ms with a frame each. Reading before the first step and
// after each one catches toasts that a single long step would let go by.
void LinkApp::settle() {
    toasts();
    for (int i = 0; i < 3; ++i) {
        mApp->clock().advanceMs(500);
        mApp->frames(1);
        toasts();
    }
}
