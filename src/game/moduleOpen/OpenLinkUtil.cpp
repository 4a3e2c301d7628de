/*
 * Turns a function id into the event, toast or state change that answers a link to it. An id
 * passes from the unlock service's answer through an optional gate, then either runs its row from
 * the route table or goes to the locked branch, which words the unlock condition. Rows and gates
 * are closures keyed by id; the constructor enters the rows built here, and `route` and `gate`
 * take further ones. The static builders produce the usual closures, so that a table entry needs
 * just an event and a tab. The sound helpers at the end of the lookup code serve the menu's sound
 * entry and the row that switches it.
 */
#include "game/moduleOpen/OpenLinkUtil.h"

#include <string>
#include <utility>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/Audio.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Picture.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/moduleOpen/BossLinkConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/vo/MainMenuConfigVo.h"
#include "game/pet/PetConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/SkillConst.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"
#include "game/transform/TransformConst.h"

namespace FunctionId = ModuleOpenConst::FunctionId;

// The table is filled during construction, so a later `route` call for an id entered in
// `buildRoutes` meets the existing row and asserts.
OpenLinkUtil::OpenLinkUtil(AppContext& ctx) : mCtx(ctx) { buildRoutes(); }

OpenLinkUtil::~OpenLinkUtil() = default;

// A real is cut toward zero: 3.9 gives 3 and -3.9 gives -3. A string holding digits is not
// converted and gives nothing.
std::optional<int64_t> OpenLinkUtil::numberOf(const DynValue& v) {
    if (v.isInt()) {
        return v.intValue();
    }
    if (v.isReal()) {
        return static_cast<int64_t>(v.realValue());
    }
    return std::nullopt;
}

// The table check comes first because parameters may be nil or a bare number, which have no fields
// to read.
std::optional<int64_t> OpenLinkUtil::numberField(const DynValue& params, const char* field) {
    return params.isTable() ? numberOf(params.tableValue()->get(field)) : std::nullopt;
}

// Only nil gives nothing. A value that is neither nil nor a table, such as a bare number, still
// gives a request, with none of its fields filled in here.
std::optional<TabRequest> OpenLinkUtil::requestOf(const DynValue& params) {
    if (params.isNil()) {
        return std::nullopt;
    }
    TabRequest r;
    if (params.isTable()) {
        const DynTable& t = *params.tableValue();
        r.tabType = numberField(params, "tabType");
        r.tabParam = t.get("tabParam");
        r.subTab = numberField(params, "subTab");
        r.subTabType = numberField(params, "subTabType");
        r.tab_type = numberField(params, "tab_type");
        r.tab_param = t.get("tab_param");
        r.tid = numberField(params, "tid");
        r.tabId = numberField(params, "tabId");
        r.showType = numberField(params, "showType");
    }
    return r;
}

// Leaves `tabParam` as a new request has it, which is the one difference from `tabWith`.
TabRequest OpenLinkUtil::tabOnly(int64_t type) {
    TabRequest r;
    r.tabType = type;
    return r;
}

TabRequest OpenLinkUtil::tabWith(int64_t type, const DynValue& params) {
    TabRequest r;
    r.tabType = type;
    r.tabParam = params;
    return r;
}

// The closure holds the event by reference, as do those of the builders below, so the event must
// outlive the table. Namespace-scope constants do; a temporary would leave the row with a dangling
// reference.
OpenLinkUtil::Route OpenLinkUtil::plain(const EventName<>& ev) {
    return [&ev](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev);
        return true;
    };
}

// The event's type takes an argument, so an explicit `std::nullopt` is sent to say that no tab was
// chosen.
OpenLinkUtil::Route OpenLinkUtil::bare(const Event::TabEvent& ev) {
    return [&ev](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev, std::nullopt);
        return true;
    };
}

OpenLinkUtil::Route OpenLinkUtil::bareNumber(const Event::NumberEvent& ev) {
    return [&ev](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev, std::nullopt);
        return true;
    };
}

OpenLinkUtil::Route OpenLinkUtil::tab(const Event::TabEvent& ev, int64_t type) {
    return [&ev, type](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev, tabWith(type, c.params));
        return true;
    };
}

OpenLinkUtil::Route OpenLinkUtil::only(const Event::TabEvent& ev, int64_t type) {
    return [&ev, type](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev, tabOnly(type));
        return true;
    };
}

// `make` runs at each opening, not when the row is entered, so the request reflects the parameters
// of that call.
OpenLinkUtil::Route OpenLinkUtil::request(const Event::TabEvent& ev, std::function<TabRequest(const Call&)> make) {
    return [&ev, make = std::move(make)](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev, make(c));
        return true;
    };
}

OpenLinkUtil::Route OpenLinkUtil::params(const Event::ParamsEvent& ev) {
    return [&ev](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev, c.params);
        return true;
    };
}

OpenLinkUtil::Route OpenLinkUtil::number(const Event::NumberEvent& ev, int64_t value) {
    return [&ev, value](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(ev, value);
        return true;
    };
}


// `emplace` leaves an existing row untouched, so the first one entered stays. The insertion is
// kept outside the assertion so that it does not depend on how the macro evaluates its arguments.
void OpenLinkUtil::route(int64_t functionId, Route r) {
    bool added = mRoutes.emplace(functionId, std::move(r)).second;
    GAME_ASSERT(added, "a function id has exactly one row: " + numberToText(functionId));
}

void OpenLinkUtil::gate(int64_t functionId, Gate g) {
    bool added = mGates.emplace(functionId, std::move(g)).second;
    GAME_ASSERT(added, "a function id has at most one gate: " + numberToText(functionId));
}

// While no unlock service is published, the id counts as locked.
bool OpenLinkUtil::isUnlocked(int64_t functionId) const {
    auto* unlock = mCtx.modules().find<ModuleOpenManager>();
    return unlock && unlock->getIsModuleOpenByTid(functionId);
}

void OpenLinkUtil::toast(const std::string& text) { mCtx.modules().get<Message>().show(text); }

std::optional<bool> OpenLinkUtil::open(int64_t functionId, const DynValue& params) {
    GlobalEventSet& bus = mCtx.globalEvents();
    // This id is handled before the gates and the lock check: its event goes out even when it is
    // locked, and the result merely reports the unlock state.
    if (functionId == FunctionId::Test_PlaceBoss_Detail) {
        bus.dispatchEvent(Event::OPEN_PLAYCE_BOSS_DETAIL);
        return isUnlocked(functionId);
    }
    // `Call` refers to the caller's parameters without copying them, so it is valid only during
    // this call; a row that defers work must copy what it needs. A missing or non-numeric `tid`
    // becomes 0.
    Call call{functionId, params, numberField(params, "tid").value_or(0)};
    bool open = isUnlocked(functionId);
    // The gate's answer replaces the unlock service's in both directions: true runs the row of an
    // id the service calls locked, and false sends an unlocked id to `openLocked`. An empty answer
    // ends the link with no further toast.
    if (auto g = mGates.find(functionId); g != mGates.end()) {
        std::optional<bool> gated = g->second(*this, functionId, open);
        if (!gated) {
            return std::nullopt;
        }
        open = *gated;
    }
    if (!open) {
        return openLocked(call);
    }
    auto it = mRoutes.find(functionId);
    if (it == mRoutes.end()) {
        return true;
    }
    return it->second(*this, call);
}

std::optional<bool> OpenLinkUtil::openLocked(const Call& call) {
    ModulesDefine& modules = mCtx.modules();
    // Tested before the unlock record is fetched, so this link works without one. Of the caller's
    // parameters only `tabId` is passed on.
    if (call.id == FunctionId::BeStrong) {
        TabRequest r;
        r.tabId = numberField(call.params, "tabId");
        mCtx.globalEvents().dispatchEvent(Event::OPEN_FAKE_BE_STRONG, r);
        return std::nullopt;
    }
    auto* unlock = modules.find<ModuleOpenManager>();
    const ModuleOpenVo* record = unlock ? unlock->getModuleOpenTidCfgDic(call.id) : nullptr;
    // Without a record there is no condition to word, so the link is refused without a toast.
    if (!record) {
        return false;
    }
    int64_t rebirth = record->getOpenZhuanShengLevel();
    // A rebirth tier of 2 gives "2" followed by the rebirth word; tier 0 gives an empty prefix,
    // leaving the condition to stand alone.
    std::string prefix = rebirth > 0 ? numberToText(rebirth) + LanguageUtil::getLanguage(kRebirthWord) : std::string();
    // Stays empty when no case finds a condition to name, and then no toast is shown.
    std::optional<std::string> condition;
    switch (record->getOpenTypeByTid()) {
    case ModuleOpenConst::OpenType::TaskOpen: {
        auto* tasks = modules.find<TaskManager>();
        const TaskBaseVo* task = tasks ? tasks->getTaskBaseVoById(record->getTaskTid()) : nullptr;
        // A task the task service does not know counts as a task of another line.
        bool main = task && task->getTaskType() == TaskConst::TaskType::Main;
        // The number put into the text is the record's open level; the task serves only to choose
        // between the two wordings.
        condition = prefix + LanguageUtil::getLanguage(main ? kByMainTask : kByOtherTask, record->getOpenLevel());
        break;
    }
    case ModuleOpenConst::OpenType::ZhuanShengOpen:
        condition = prefix + LanguageUtil::getLanguage(kByRebirth, rebirth);
        break;
    case ModuleOpenConst::OpenType::LevelOpen: {
        auto* role = modules.find<RoleManager>();
        int64_t level = role ? role->getRoleBaseVo().getLevel() : 0;
        // The level is named first, and the opening day only once the level is reached. With an
        // open level of 30, a level 20 character reads the level text; at level 30 the day text
        // appears, without the rebirth prefix, if a day is set. A missing role service counts as
        // level 0.
        if (level < record->getOpenLevel()) {
            condition = prefix + LanguageUtil::getLanguage(kByLevel, record->getOpenLevel());
        } else if (record->getOpenDay() != 0) {
            condition = LanguageUtil::getLanguage(kByOpenDay, record->getOpenDay());
        }
        break;
    }
    }
    if (condition) {
        std::string text = std::move(*condition);
        text += record->getName();
        text += LanguageUtil::getLanguage(kClosingWords);
        toast(text);
    }
    return false;
}

void OpenLinkUtil::setVoiceIsOpen(bool isOpen) {
    Audio& audio = mCtx.game().audio();
    // Comparing first keeps a repeated request from reaching the audio service.
    if (audio.getIsOpenAll() != isOpen) {
        audio.setIsOpenAll(isOpen);
    }
}

void OpenLinkUtil::checkVoiceIsOpen(engine::Widget& item) {
    // The menu entry must already carry its record under "data" and hold an `imgIcon` picture;
    // both are asserted. An icon number of 12 loads "12" with sound on and "12_1" with it off.
    auto record = item.getParamObject<MainMenuConfigVo>("data");
    GAME_ASSERT(record != nullptr, "the menu entry carries no menu record");
    std::string icon = numberToText(record->getIcon());
    if (!mCtx.game().audio().getIsOpenAll()) {
        icon += "_1";
    }
    auto image = item.seek<engine::Picture>("imgIcon");
    GAME_ASSERT(image != nullptr, "the menu entry has no icon image");
    image->loadTexture(URLManager::getMainMenuIconURL(icon));
}

// The rows of the ids whose feature has no folder, or a folder under the router; the features
// above it enter their own.
void OpenLinkUtil::buildRoutes() {
    route(FunctionId::Set, plain(Event::OPEN_SETTINGS));
    route(FunctionId::Sprite, plain(Event::REQ_NVN_ENTER));
    route(FunctionId::ThreeWar, plain(Event::OPEN_THREE_WAR_ENTER_VIEW));
    // `bare` rather than `plain`, because other rows send this same event with a tab request.
    route(FunctionId::GrowShield, bare(Event::OPEN_GROW_SHIELD_VIEW));
    route(FunctionId::Pet, bare(Event::OPEN_PET_INFO_VIEW));
    route(FunctionId::PetAlchemy, plain(Event::OPEN_PETALCHEMY_VIEW));
    route(FunctionId::TimeDreamlandDup, plain(Event::DUP_TIME_DREAMLAND_VIEW));
    route(FunctionId::Task, plain(Event::OPEN_TASK_VIEW));
    route(FunctionId::SoulCard, plain(Event::OPEN_SOULD_CARD_VIEW));
    route(FunctionId::HoliDayActivity, plain(Event::OPEN_HOLIDAY_ACTIVITY_VIEW));

    // `tid` is always set here, to 0 when the caller gave none, so the receiver sees 0 rather than
    // an empty field.
    route(FunctionId::Skill, request(Event::OPEN_SKILL_VIEW, [](const Call& c) {
              TabRequest r;
              r.tid = c.tid;
              return r;
          }));
    for (auto [id, skill] :
         {std::pair{FunctionId::GodEn, SkillConst::GOD_SKILLID}, std::pair{FunctionId::Jump, SkillConst::JUMP_SKILLID},
          std::pair{FunctionId::Sprint, SkillConst::QUICK_SKILLID}}) {
        // The skill is captured by value, since the loop variable is gone long before the row
        // runs. The three ids share the general tab and differ only in `subTab`.
        route(id, request(Event::OPEN_SKILL_VIEW, [skill = skill](const Call&) {
                  TabRequest r = tabOnly(SkillConst::TabType::General.type);
                  r.subTab = skill;
                  return r;
              }));
    }

    route(FunctionId::Back, [](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        auto* role = self.mCtx.modules().find<RoleManager>();
        int64_t next = role ? role->getNextTpTime() : 0;
        // With a next time of 1000 and a client time of 940, 60 is left and the toast shows it; at
        // 0 or below the request goes out. The empty result tells the caller that nothing was
        // opened.
        int64_t left = next - self.mCtx.gameManager().getClientTime();
        if (left > 0) {
            std::string text = kBackCooling;
            text += TimeUtil::secondChineseTime2(left);
            self.toast(text);
            return std::nullopt;
        }
        self.mCtx.globalEvents().dispatchEvent(Event::REQUEST_TP);
        return true;
    });
    route(FunctionId::Voice, [](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        // Reads the current state and asks for its opposite, so each use of the link flips the
        // sound.
        self.setVoiceIsOpen(!self.mCtx.game().audio().getIsOpenAll());
        return std::nullopt;
    });

    route(FunctionId::ShiledStep, request(Event::OPEN_GROW_SHIELD_VIEW, [](const Call& c) {
              TabRequest r;
              // This row fills `tab_type` and `tab_param`, which are separate fields from the
              // `tabType` and `tabParam` that `tab` sets, so that builder cannot replace it.
              r.tab_type = TransformConst::ShieldTabType::Step.type;
              r.tab_param = c.params;
              return r;
          }));
    route(FunctionId::ArmorStep, tab(Event::OPEN_GROW_ARMOR_VIEW, TransformConst::ArmorTabType::Step.type));
    // Passes the parameters without naming a tab, unlike the step row above.
    route(FunctionId::GrowArmor, request(Event::OPEN_GROW_ARMOR_VIEW, [](const Call& c) {
              TabRequest r;
              r.tabParam = c.params;
              return r;
          }));

    route(FunctionId::PetLv, tab(Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Lv.type));
    route(FunctionId::PetBook, tab(Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Book.type));
    route(FunctionId::PetSkill, tab(Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Skill.type));
    route(FunctionId::PetZizhi, tab(Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Apti.type));
    // `only` drops the caller's parameters, where the neighbouring pet rows forward them.
    route(FunctionId::PetEquip, only(Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Equip.type));
    using PetConst::PetSkillBookBuildTabType::Card;
    using PetConst::PetSkillBookBuildTabType::Compose;
    using PetConst::PetSkillBookBuildTabType::Resolve;
    route(FunctionId::PetSkillBookCompose, only(Event::OPEN_PET_SKILL_BOOK_BUILD_VIEW, Compose.type));
    route(FunctionId::PetSkillBookResolve, only(Event::OPEN_PET_SKILL_BOOK_BUILD_VIEW, Resolve.type));
    route(FunctionId::PetSkillBookCard, tab(Event::OPEN_PET_SKILL_BOOK_BUILD_VIEW, Card.type));

    route(FunctionId::DayFirstRecharge, [](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        std::optional<int64_t> tabArg;
        // A link made for the world-boss count card asks for tab 2; any other `tid`, including the
        // 0 of a missing one, sends no tab.
        if (c.tid == BossConst::WORLDBOSS_COUNT_CARD) {
            tabArg = 2;
        }
        self.mCtx.globalEvents().dispatchEvent(Event::OPEN_DAY_FIRST_RECHARGE_VIEW, tabArg);
        return true;
    });
}

// Ownership passes to the registry, and the returned reference is to the published instance, whose
// own rows are already in place.
OpenLinkUtil& OpenLinkUtil::load(AppContext& ctx) { return ctx.modules().publish(std::make_unique<OpenLinkUtil>(ctx)); }
