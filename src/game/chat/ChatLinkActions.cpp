/*
 * Carries out clicks on chat links. Each link type gets a handler in a shared table, and a handler
 * receives the link's fields as text, then shows a tip, flies the player to a map, opens a feature
 * by its function id or raises an event. Fields are parsed inside the handlers, at click time, and
 * nothing is remembered between clicks. Except for the map position link, handlers index the
 * fields without counting them, so one may read only as many as its type's form guarantees.
 */
#include "game/chat/ChatLinkActions.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneTypeManager.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsHelper.h"
#include "core/utils/LogUtil.h"

namespace {

using ChatConsts::Param_Types;
using Fields = std::vector<std::string>;
namespace Fn = ModuleOpenConst::FunctionId;

// A language text id, looked up when the toast is shown.
constexpr int64_t kNotInTerritoryDup = 40099;
constexpr const char* kCampWarAward = "点击了盟战奖励";

// The fields were checked against the type's form before an action runs.
int64_t idOf(const std::string& f) {
    // Starts at 0 because from_chars leaves its target untouched on failure: "abc" or a number
    // beyond 64 bits gives 0, while "12x" gives 12, as parsing stops at the first character that
    // does not fit.
    int64_t v = 0;
    std::from_chars(f.data(), f.data() + f.size(), v);
    return v;
}
// Works as idOf does, for coordinates. from_chars ignores the locale, so "12.5" reads as 12.5 on
// every system.
double posOf(const std::string& f) {
    double v = 0;
    std::from_chars(f.data(), f.data() + f.size(), v);
    return v;
}

// Without params the feature gets an empty value; the camp task link is the one that passes
// something.
void open(AppContext& ctx, int64_t functionId, const DynValue& params = {}) {
    ctx.modules().get<OpenLinkUtil>().open(functionId, params);
}

void toast(AppContext& ctx, const std::string& text) { ctx.modules().get<Message>().show(text); }

// The item a link names, known by its template; none (with a warning) for a template this
// client's tables lack, so no tip opens on an empty record.
std::shared_ptr<PropsVo> linkedItem(AppContext& ctx, int64_t tid) {
    const PropsBaseVo* base = ctx.modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    if (!base) {
        log_warn("chat link names an unknown item: ", tid);
        return nullptr;
    }
    // Each call builds its own record, so the binding, deadline or id a caller writes does not
    // carry over to the next link.
    auto vo = std::make_shared<PropsVo>();
    vo->setBaseData(*base);
    return vo;
}

// The fields are the template id, the binding and the deadline, in that order.
void showItemTips(AppContext& ctx, const Fields& f) {
    std::shared_ptr<PropsVo> vo = linkedItem(ctx, idOf(f[0]));
    if (!vo) {
        return;
    }
    vo->setIsBind(static_cast<int>(idOf(f[1])));
    vo->setDeadline(idOf(f[2]));
    // Asked for once the binding and deadline are in the record, and before vo is moved into the
    // tip data, which leaves it null.
    const std::string_view type = PropsConst::getPropsTipsTypeByVo(*vo);
    // Each kind of tip reads its own data.
    if (type == TipsConst::TipsType::NormalEquips) {
        TipsConst::NormalEquipsData data;
        data.item = std::move(vo);
        data.tipsSource = TipsConst::PropsTipsSource::JustLook;
        TipsHelper::showTips(type, nullptr, std::move(data));
        return;
    }
    TipsHelper::showTips(type, nullptr,
                         TipsConst::NormalPropsData{std::move(vo), TipsConst::PropsTipsSource::JustLook});
}

void showEquipTips(AppContext& ctx, const Fields& f) {
    std::shared_ptr<PropsVo> vo = linkedItem(ctx, idOf(f[0]));
    if (!vo) {
        return;
    }
    // After the template id come the owner's player id and the id of the one piece that was
    // linked.
    const int64_t owner = idOf(f[1]);
    const int64_t itemId = idOf(f[2]);
    // A template names a kind of item, not a single piece, so the linked id is written in; the tip
    // and the request sent after it then speak of the same piece.
    vo->setId(itemId);
    TipsConst::NormalEquipsData data;
    data.item = std::move(vo);
    data.tipsSource = TipsConst::PropsTipsSource::JustLookHaveCom;
    data.playerId = owner;
    data.sourceType = PropsConst::SourceType::Chat;
    TipsHelper::showTips(TipsConst::TipsType::NormalEquips, nullptr, std::move(data));
    // The template knows nothing of the owner's enhancements: the owner's piece is asked for,
    // and its answer takes the tip over.
    ctx.modules().get<ChatManager>().dispatchEvent(ChatManager::LocalEvent::GET_LINK_EQUIP_INFO, owner, itemId);
}

void showPetEquipTips(AppContext& ctx, const Fields& f) {
    const PetEquipVo::Base* base = ctx.modules().get<PetEquipManager>().getBaseVo(idOf(f[0]));
    if (!base) {
        log_warn("chat link names an unknown pet equipment: ", f[0]);
        return;
    }
    auto vo = std::make_shared<const PetEquipVo>(*base, idOf(f[1]));
    // Position 0 gets the material tip, any other the equipment tip. This stays a statement of its
    // own because the call below moves vo, and the order in which call arguments are evaluated is
    // not fixed.
    const std::string_view type =
        vo->getPetPos() == 0 ? TipsConst::TipsType::PetEquipMaterialView : TipsConst::TipsType::PetEquipView;
    TipsHelper::showTips(type, nullptr,
                         TipsConst::PetEquipTipsData{std::move(vo), TipsConst::PetEquipTipsSource::JustLook});
}

// Only the player id comes from the link; the other settings are the same for each player clicked.
void showRoleMenu(const Fields& f) {
    RoleMenuTipsVo menu;
    menu.isShowSkillArea = false;
    menu.module = RoleMenuTipsConst::Module::TargetHead;
    menu.playerId = idOf(f[0]);
    TipsHelper::showTips(TipsConst::TipsType::RoleMenu, nullptr, menu);
}

} // namespace

// The handlers run long after this function has returned, so they take the context as an argument
// and capture nothing by reference.
void enterChatLinkActions(LinkHandlers& links) {
    links.set(Param_Types::Props, showItemTips);
    links.set(Param_Types::Equip, showEquipTips);
    links.set(Param_Types::PetEquip, showPetEquipTips);
    links.set(Param_Types::Player, [](AppContext&, const Fields& f) { showRoleMenu(f); });
    // Both fields travel on as text, because the event is declared with two strings.
    links.set(Param_Types::TeamApply, [](AppContext& ctx, const Fields& f) {
        ctx.globalEvents().dispatchEvent(Event::TEAM_APPLY_IN_CHAT, f[0], f[1]);
    });
    links.set(Param_Types::BossHomeInvite, [](AppContext& ctx, const Fields& f) {
        ctx.globalEvents().dispatchEvent(Event::BOSS_HOME_BE_INVITE, f[0], f[1]);
    });
    // Both types carry just a map id to fly to, so no position is passed.
    for (Param_Types t : {Param_Types::MapId, Param_Types::GoMap}) {
        links.set(t, [](AppContext& ctx, const Fields& f) {
            ctx.modules().get<MiniMapManager>().flyMap(idOf(f[0]), true);
        });
    }
    links.set(Param_Types::MapAndPos, [](AppContext& ctx, const Fields& f) {
        // A fourth field turns the link into a boss link: "101", "12.5", "8" flies to map 101 at
        // (12.5, 0, 8), but with "7" added the event is raised with 7 and the first three fields
        // are not read.
        if (f.size() > 3) {
            ctx.globalEvents().dispatchEvent(Event::FLY_TREASURE_MAP_BOSS_POS, idOf(f[3]));
            return;
        }
        ctx.modules().get<MiniMapManager>().flyMap(idOf(f[0]), true, engine::Vector3{posOf(f[1]), 0, posOf(f[2])});
    });
    // Types that do no more than open a feature are listed here as pairs of link type and function
    // id; their fields are ignored. A type that needs params or a check gets its own entry below.
    for (auto [type, fn] :
         {std::pair{Param_Types::PlaceBoss, Fn::PlaceBoss}, std::pair{Param_Types::CampActivity, Fn::ForcesActivity},
          std::pair{Param_Types::WarOrder, Fn::WarOrder}, std::pair{Param_Types::DailyLuxuryGift, Fn::DailyLuxuryGift},
          std::pair{Param_Types::ExtractSuperPet, Fn::PetAlchemy},
          std::pair{Param_Types::WeekPreferential, Fn::WeekPreferential},
          std::pair{Param_Types::MoonPreferential, Fn::MoonPreferential},
          std::pair{Param_Types::CampBoss, Fn::ForcesStation},
          std::pair{Param_Types::TreasureMapDup, Fn::TreasureMapDup}, std::pair{Param_Types::OneVsMany, Fn::OneVsMany},
          std::pair{Param_Types::ThreeVsThree, Fn::ThreeWar},
          std::pair{Param_Types::FirstRecharge, Fn::FirstRecharge}}) {
        // The id is copied into the handler, since the loop variable is gone by the time of a
        // click.
        links.set(type, [fn = fn](AppContext& ctx, const Fields&) { open(ctx, fn); });
    }
    links.set(Param_Types::CampTaskPrivilege, [](AppContext& ctx, const Fields&) { open(ctx, Fn::ForcesTask, true); });
    links.set(Param_Types::CampWarAwardShow, [](AppContext& ctx, const Fields&) { toast(ctx, kCampWarAward); });
    links.set(Param_Types::CampWarEnter,
              [](AppContext& ctx, const Fields&) { ctx.globalEvents().dispatchEvent(Event::CAMP_WAR_REQ_ENTER); });
    // The event carries no data, so its listeners cannot tell which of the two types, or which
    // link, was clicked.
    for (Param_Types t : {Param_Types::CampRedPocketType, Param_Types::CampRedPocketOpen}) {
        links.set(t, [](AppContext& ctx, const Fields&) {
            ctx.globalEvents().dispatchEvent(Event::CAMP_OPEN_REDPOCKET_VIEW);
        });
    }
    links.set(Param_Types::CampLandPanel, [](AppContext& ctx, const Fields&) {
        // The scene is looked up at each click, as the player may have moved since the message
        // arrived. In either of these two duplicates the click ends with the toast and nothing
        // opens.
        const SceneTypeManager& scene = ctx.modules().get<SceneTypeManager>();
        if (scene.isInCampLandAtkDup() || scene.isInCampLandLvUpDup()) {
            toast(ctx, LanguageUtil::getLanguage(kNotInTerritoryDup));
            return;
        }
        open(ctx, Fn::ForceLand);
    });
    links.set(Param_Types::CampLandShop, [](AppContext& ctx, const Fields&) {
        // The effect event is raised on the camp land manager, not on the global set, and only
        // after the open call has returned.
        open(ctx, Fn::ForceLand);
        ctx.modules().get<CampLandManager>().dispatchEvent(CampLandManager::LocalEvent::ADD_SHOP_EFFECT);
    });
}
