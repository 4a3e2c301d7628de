/*
 * Runs the developer commands, the GM right and the F1 to F12 keys on the client. A line arriving
 * by DEBUG_SEND_MSG is matched against CLIENT_CMD, its arguments are read in the shape named by
 * its kCommands row, and that row's method runs; an unmatched line goes to the server. The methods
 * work through global events, through switches kept in DebugManager, GameConfig and
 * SettingsManager, or by direct calls on modules. The server's state reply sets isGm, which
 * openDebugView() and grant() test before they open anything.
 */
#include "game/debugTools/DebugController.h"

#include <algorithm>

#include "DebugProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/EventCollector.h"
#include "core/common/Network.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "engine/Engine.h"
#include "engine/render/EndlessScene.h"
#include "engine/resource/ResourceCache.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/chat/ChatEvents.h"
#include "game/common/CommonEvents.h"
#include "game/common/frameOptimize/FrameOptimizeHelper.h"
#include "game/debug/DebugEvents.h"
#include "game/debug/model/DebugManager.h"
#include "game/holidayActivity/HolidayActivityController.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/plot/PlotController.h"
#include "game/pool/ObjectPool.h"
#include "game/role/RoleProxy.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/NpcLivethingVo.h"
#include "game/setting/SettingsManager.h"

namespace P = DebugProtocol;
using C = DebugConst::ClientCmd;
using S = DebugController::ArgShape;
using D = DebugController;

// One row per command word, in the words' order.
const std::array<DebugController::ClientCommand, DebugConst::CLIENT_CMD_COUNT> DebugController::kCommands{{
    {C::CHANGE_RENDERER_QUALITY, S::Number, &D::cmdQuality},
    {C::AUTO_INIT_BASE, S::Ignored, &D::cmdAutoInitBase},
    {C::CHANGE_RESOLUTION, S::TwoPieces, &D::cmdResolution},
    {C::SHOW_ALL_ACTOR_REALTIME_SHADOW, S::None, &D::cmdRealtimeShadow},
    {C::SHOW_OR_HIDE_OTHER_PLAYER, S::None, &D::cmdOtherPlayer},
    {C::SHOW_OR_HIDE_NORMAL_MONSTER, S::None, &D::cmdNormalMonster},
    {C::SHOW_OR_HIDE_SKILL_EFFECT, S::None, &D::cmdSkillEffect},
    {C::SHOW_OR_HIDE_TOP_ELEMENT, S::None, &D::cmdTopElement},
    {C::SHOR_OR_HIDE_SCENE_GRID, S::None, &D::cmdSceneGrid},
    {C::SHOR_OR_HIDE_NAVMESH, S::None, &D::cmdNavmesh},
    {C::SHOR_OR_HIDE_OBJBOUNDING, S::None, &D::cmdObjBounding},
    {C::OPEN_OR_CLOSE_RESULT_RANGE, S::None, &D::cmdResultRange},
    {C::SHOW_THING_HP, S::None, &D::cmdThingHp},
    {C::ADD_5_NPC, S::None, &D::cmdAdd5Npc},
    {C::CHECK_CD, S::Number, &D::cmdCheckCd},
    {C::CHANGE_HORSE, S::Number, &D::cmdHorse},
    {C::CHANGE_ATTACK_SPEED, S::Number, &D::cmdAttackSpeed},
    {C::CHANGE_WING, S::Number, &D::cmdWing},
    {C::CHANGE_MODEL, S::Numbers, &D::cmdModel},
    {C::ENTER_FIGHT_STATE, S::Ignored, &D::cmdFightState},
    {C::START_OR_STOP_FRAME_OPTIMIZE, S::None, &D::cmdFrameOptimize},
    {C::CHANGE_MOVE_MODE, S::Number, &D::cmdMoveMode},
    {C::CHANGE_WEAPON, S::Numbers, &D::cmdWeapon},
    {C::CHANGE_GROW_WEAPON, S::Numbers, &D::cmdGrowWeapon},
    {C::SHOW_OR_HIDE_EFFECT, S::None, &D::cmdEffectShow},
    {C::ADJUST_PLAYER_COUNT, S::Number, &D::cmdPlayerCount},
    {C::ADJUST_MONSTER_COUNT, S::Number, &D::cmdMonsterCount},
    {C::CREATE_FAKE_THING, S::None, &D::cmdCreateFake},
    {C::REMOVE_FAKE_THING, S::None, &D::cmdRemoveFake},
    {C::CHANGE_FPS, S::Number, &D::cmdFps},
    {C::CHANGE_MIN_FPS, S::Number, &D::cmdMinFps},
    {C::COLLECT_FPS, S::Number, &D::cmdCollectFps},
    {C::COLLECT_DRAWCALL, S::Number, &D::cmdCollectDrawCall},
    {C::COLLECT_TIMER_EVENT, S::Number, &D::cmdCollectTimerEvent},
    {C::COLLECT_OBJECT_POOS, S::None, &D::cmdCollectPool},
    {C::CHANGE_VERTEX_LIGHT, S::None, &D::cmdVertexLight},
    {C::SHOW_OR_HIDE_TOUCH_SHAPE, S::None, &D::cmdTouchShape},
    {C::SHOW_OR_HIDE_HIT_SHAPE, S::None, &D::cmdHitShape},
    {C::SHOW_MONSTER_DEAD_MSG, S::None, &D::cmdDeadMsg},
    {C::CLOSE_ALL_UI, S::None, &D::cmdCloseAllUI},
    {C::ALL_UI_ALPHA_0, S::None, &D::cmdUIAlpha0},
    {C::ALL_UI_ALPHA_1, S::None, &D::cmdUIAlpha1},
    {C::START_RECORD_SKILL, S::None, &D::cmdStartRecordSkill},
    {C::END_RECORD_SKILL, S::None, &D::cmdEndRecordSkill},
    {C::RESTART, S::None, &D::cmdRestart},
    {C::OPEN_CAMP_VIEW, S::None, &D::cmdCampView},
    {C::SHOW_CAMP_LAND_GRID_SIZE, S::None, &D::cmdShowLandGrid},
    {C::HIDE_CAMP_LAND_GRID_SIZE, S::None, &D::cmdHideLandGrid},
    {C::CAMP_LAND_EDIT, S::None, &D::cmdLandEdit},
    {C::CAMP_LAND_EDIT_EXIT, S::None, &D::cmdLandEditExit},
    {C::CAMP_LAND_TEST, S::None, &D::cmdLandTest},
    {C::HIDE_FOG, S::None, &D::cmdHideFog},
}};

namespace {

// Fetched on each use. The right, the GM command list and several switches live in this module,
// not in the controller.
DebugManager& debug(AppContext& ctx) { return ctx.modules().get<DebugManager>(); }

// For modules that may be absent: the answer can be null and every caller here tests it, so a
// command or key without its module does nothing. Code that uses get() instead expects the module
// to be there.
template <class T>
T* find(AppContext& ctx) {
    return ctx.modules().find<T>();
}

} // namespace

DebugController::DebugController(AppContext& ctx) : Controller(ctx) {
    // onSendDebugMsgHandler() uses one index for both CLIENT_CMD and kCommands. A row out of place
    // would run another word's method, so a new word needs its row at the same position.
    for (size_t i = 0; i < kCommands.size(); ++i) {
        GAME_ASSERT(kCommands[i].word == i, "the command table is out of the words' order");
    }
    engine::Engine& eng = ctx.engine();
    // The samplers below capture these plain pointers, so the app and the renderer must outlive
    // both collectors. Neither collector samples until a collect command starts it.
    engine::App* app = &eng.app();
    engine::Renderer* renderer = &eng.renderer();
    mFPSCollector = std::make_unique<TimeDataCollector>(ctx, "FPS", [app] { return fpsSample(app->getLastTimeStep()); });
    mDrawCallCollector = std::make_unique<TimeDataCollector>(
        ctx, "DrawCall", [renderer]() -> std::optional<double> { return double(renderer->getFrameBatchStats().batches); });
}

DebugController::~DebugController() = default;

// A frame of step 0 (the first, or a paused clock) would give an infinite rate: no sample.
std::optional<double> DebugController::fpsSample(double step) {
    if (step <= 0) {
        return std::nullopt;
    }
    // A step of 0.02 gives 50 frames per second. The sample describes the last frame alone, not
    // the mean over the sampling period.
    return 1.0 / step;
}

void DebugController::listNotification() {
    listenForSceneEntry();
    addGlobalEventHandler<&DebugController::onKeyUpHandler>(Event::KEY_UP);
    addGlobalEventHandler<&DebugController::onSendDebugMsgHandler>(Event::DEBUG_SEND_MSG);
    addGlobalEventHandler<&DebugController::onOpenDebugViewHandler>(Event::DEBUG_OPEN_DEBUG_VIEW);
    addGlobalEventHandler<&DebugController::onOpenDebugAudioViewHandler>(Event::DEBUG_OPEN_AUDIO_VIEW);
}

void DebugController::registerMsgHandler() {
    addMsgListener<&DebugController::onRespGmStateMsgHandler>();
    addMsgListener<&DebugController::onRespGmListMsgHandler>();
    addMsgListener<&DebugController::onRespGmCommandMsgHandler>();
    addMsgListener<&DebugController::onRespChatDebugMsgHandler>();
}

void DebugController::listenForSceneEntry() {
    // The flag mirrors the registration, so a second call, such as one from
    // onGameRestartedHandler() while still waiting, does not add the handler twice.
    if (!mListening) {
        mListening = true;
        addGlobalEventHandler<&DebugController::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    }
}

// The GM right.

void DebugController::onEnterSceneSuccess() { grant(); }

// Reached from both scene entry and the server's state reply, in whichever order they come. If the
// scene is entered first, isGm is still false and the listener stays; the reply then grants the
// right. If the reply comes first, it grants at once and removes the listener, so the scene entry
// does not ask for the list and open the button a second time.
void DebugController::grant() {
    if (!debug(ctx()).isGm) {
        return;
    }
    if (mListening) {
        mListening = false;
        removeGlobalEventHandler<&DebugController::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    }
    sendNetMsg(P::CS_GM_LIST());
    showEnterView();
}

void DebugController::onRespGmStateMsgHandler(const P::SC_GM_COMMAND_STATE& msg) {
    // Only state 1 gives the right; any other value clears it, and grant() then returns without
    // doing anything.
    debug(ctx()).isGm = msg.state() == 1;
    grant();
}

void DebugController::onRespGmListMsgHandler(const P::SC_GM_LIST& msg) {
    std::vector<DebugManager::GmCmdRecord> list;
    list.reserve(size_t(msg.list_size()));
    for (const P::pt_gm_cmd& r : msg.list()) {
        // The braces fill the record by position, so this order must stay that of GmCmdRecord's
        // fields.
        list.push_back({r.module(), r.gm(), r.desc(), r.eg()});
    }
    debug(ctx()).saveGmCmd(list);
}

void DebugController::onRespGmCommandMsgHandler(const P::SC_GM_COMMAND& msg) { toast(std::string(kResultText) + msg.result()); }

void DebugController::onRespChatDebugMsgHandler(const P::SC_CHAT_DEBUG_MSG& msg) { log_warn("调试信息\n" + msg.msg()); }

void DebugController::onGameRestartedHandler() {
    // The right does not outlast a restart: scene entry is awaited again, but grant() passes only
    // after a new state reply has set isGm.
    debug(ctx()).isGm = false;
    listenForSceneEntry();
}

// Windows.

void DebugController::openDebugView() {
    UI& ui = ctx().game().ui();
    // Works as a toggle. Both tests are needed: mView alone may still be set after the window was
    // closed by other means, and in that case the window is opened again. Closing does not ask for
    // the right, so a window left open after isGm was cleared can still be closed.
    if (mView && ui.isOpened(kView)) {
        ui.close(kView);
        mView = nullptr;
        return;
    }
    if (debug(ctx()).isGm) {
        mView = ui.open(kView);
    }
}

void DebugController::showEnterView() {
    const GameConfig& config = ctx().config();
    if (!config.SHOW_GM) {
        return;
    }
    View* view = ctx().game().ui().open(kEnterView);
    // GM_ALPHA_0 only sets the button's colour to zero, alpha included; the view is still opened.
    // open() may answer null, hence the test.
    if (view && config.GM_ALPHA_0) {
        view->setColor(engine::Color4F{0, 0, 0, 0});
    }
}

void DebugController::hideEnterView() {
    // The same switch as in showEnterView(): with SHOW_GM off that method opens nothing, so there
    // is nothing to close.
    if (ctx().config().SHOW_GM) {
        ctx().game().ui().close(kEnterView);
    }
}

void DebugController::onOpenDebugAudioViewHandler() { ctx().game().ui().open(kAudioView); }

void DebugController::toast(const std::string& text) {
    if (Message* m = find<Message>(ctx())) {
        m->show(text);
    }
}

// Lines.

std::optional<size_t> DebugController::findCommand(std::string_view line) {
    // The word may stand anywhere in the line, and the first match in table order wins, not the
    // longest or the leftmost. A word that contains another must therefore come before it in
    // CLIENT_CMD, or the shorter one takes its lines.
    for (size_t i = 0; i < DebugConst::CLIENT_CMD.size(); ++i) {
        if (line.find(DebugConst::CLIENT_CMD[i]) != std::string_view::npos) {
            return i;
        }
    }
    return std::nullopt;
}

DebugController::CmdArgs DebugController::readArgs(std::string_view line, std::string_view word, ArgShape shape) {
    CmdArgs a;
    // The whole line is kept beside the cut text, because cmdCheckCd() sends it on to the server.
    a.line = std::string(line);
    a.text = a.line;
    const std::string cut = std::string(word) + " ";
    // Removes every "word and space" pair, not just the first. For a word w, the line "w 30"
    // leaves "30". A word at the very end of the line has no space after it and stays in the text.
    // Each pass shortens the text, so the loop ends.
    for (size_t at; (at = a.text.find(cut)) != std::string::npos;) {
        a.text.erase(at, cut.size());
    }
    switch (shape) {
    case ArgShape::None:
    case ArgShape::Ignored: break;
    // Stays empty when the text is not a number. Each command decides what that means: some ignore
    // the line, some pass the empty value on, and the collect commands take it as a start.
    case ArgShape::Number: a.number = textToNumber(a.text); break;
    case ArgShape::TwoPieces:
    case ArgShape::Numbers:
        a.pieces = ExtendString::splitstring(a.text, " ");
        // Pieces that are not numbers are left out of numbers but stay in pieces. From "1 x 2" the
        // numbers are 1 and 2 while there are three pieces, so a command that checks only numbers
        // accepts it and cmdResolution() does not.
        for (const std::string& p : a.pieces) {
            if (std::optional<double> v = textToNumber(p)) {
                a.numbers.push_back(*v);
            }
        }
        break;
    }
    return a;
}

void DebugController::onSendDebugMsgHandler(const std::string& line, const bool& show) {
    if (show) {
        toast(std::string(kAskText) + line);
    }
    // A matched line ends here even if its arguments are unusable: the method does nothing and the
    // server is not told. Only lines without a client word reach sendGmCommand() below.
    if (std::optional<size_t> i = findCommand(line)) {
        const ClientCommand& c = kCommands[*i];
        (this->*c.run)(readArgs(line, DebugConst::CLIENT_CMD[*i], c.shape));
        return;
    }
    sendGmCommand(line);
}

void DebugController::sendGmCommand(const std::string& line) {
    P::CS_GM_COMMAND msg;
    msg.set_line(line);
    sendNetMsg(msg);
}

// The client commands.

void DebugController::cmdQuality(const CmdArgs& a) {
    // Zero is a valid quality here, unlike in the count and FPS commands, which drop it.
    if (a.number) {
        dispatchGlobalEvent(Event::REQUEST_CHANGE_RENDERER_QUALITY, *a.number);
    }
}
void DebugController::cmdAutoInitBase(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_AUTO_INIT_BASE); }
void DebugController::cmdResolution(const CmdArgs& a) {
    // The event carries the pieces as text; the numbers serve only as a check that both pieces can
    // be read. "1280 720" passes, while "1280 high" gives two pieces but one number and is
    // dropped.
    if (a.pieces.size() == 2 && a.numbers.size() == 2) {
        dispatchGlobalEvent(Event::REQUEST_CHANGE_RESOLUTION, ResolutionRecord{a.pieces[0], a.pieces[1]});
    }
}
// No scene controller redraws the shadows yet: the switch is what the actors read.
void DebugController::cmdRealtimeShadow(const CmdArgs&) {
    ctx().config().AllActorRealtimeShadow = !ctx().config().AllActorRealtimeShadow;
}
// This and the next three commands flip a stored setting through its getter and setter, so using a
// command twice brings back the first state. They share these settings with whatever else uses
// SettingsManager.
void DebugController::cmdOtherPlayer(const CmdArgs&) {
    SettingsManager& s = ctx().modules().get<SettingsManager>();
    s.setIsHideOtherPlayer(!s.getIsHideOtherPlayer());
}
void DebugController::cmdNormalMonster(const CmdArgs&) {
    SettingsManager& s = ctx().modules().get<SettingsManager>();
    s.setIsHideNormalMonster(!s.getIsHideNormalMonster());
}
void DebugController::cmdSkillEffect(const CmdArgs&) {
    SettingsManager& s = ctx().modules().get<SettingsManager>();
    s.setIsHideSkillEffect(!s.getIsHideSkillEffect());
}
// The setting behind this command is the one that hides player titles.
void DebugController::cmdTopElement(const CmdArgs&) {
    SettingsManager& s = ctx().modules().get<SettingsManager>();
    s.setIsHidePlayerTitle(!s.getIsHidePlayerTitle());
}
void DebugController::cmdSceneGrid(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_CHANGE_SHOW_SCENE_GRID); }
void DebugController::cmdNavmesh(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_CHANGE_SHOW_NAVMESH); }
void DebugController::cmdObjBounding(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_CHANGE_SHOW_OBJ_BOUNDING); }
void DebugController::cmdResultRange(const CmdArgs&) {
    DebugManager& d = debug(ctx());
    d.OpenOrCloseResultRange = !d.OpenOrCloseResultRange;
}
void DebugController::cmdThingHp(const CmdArgs&) {
    DebugManager& d = debug(ctx());
    d.ShowThingHp = !d.ShowThingHp;
}

// Ids i * (n + 1) for i = 1 to 5 end in the digit i, so successive uses never repeat one.
void DebugController::cmdAdd5Npc(const CmdArgs&) {
    // The first use has n = 0 and makes the ids 1 to 5; the second has n = 10 and makes 11, 22,
    // 33, 44 and 55. The step of 10 at the end keeps n + 1 ending in 1, which the ids rely on.
    const int64_t n = mNpcStartId.value_or(0);
    SceneManager& scene = ctx().modules().get<SceneManager>();
    const RoleProxy* role = find<RoleProxy>(ctx());
    // Without a role the NPCs are placed around the default position.
    const engine::Vector3 own = role ? role->getPosition3D() : engine::Vector3{};
    // Both ends are included, so each NPC lands up to 1000 units away on x and on z, at the height
    // of the role.
    std::uniform_int_distribution<int> offset(-1000, 1000);
    for (int64_t i = 1; i <= 5; ++i) {
        auto vo = std::make_unique<NpcLivethingVo>(i * (n + 1));
        vo->setTid(kNpcTid);
        const double dx = offset(mRandom);
        const double dz = offset(mRandom);
        vo->setPosition(engine::Vector3{own.x + dx, own.y, own.z + dz});
        vo->setIsFlying(false);
        vo->setSpeed(kNpcSpeed);
        vo->setDirection(ExtendMath::get_vector_from_angle(0));
        // The scene takes ownership, so vo must be fully set up before this call and not used
        // after it.
        scene.addSceneObjectData(std::move(vo), LivethingConst::Npc);
    }
    mNpcStartId = n + 10;
}

// The cooldown switch is the client's; the server still hears the line.
void DebugController::cmdCheckCd(const CmdArgs& a) {
    // Only a readable 0 turns the switch on; any other number, or none, turns it off.
    debug(ctx()).CheckCD = a.number && *a.number == 0;
    sendGmCommand(a.line);
}
// The optional itself is sent, so the event goes out even without a number and its listeners must
// handle the empty case. cmdWing() and cmdMoveMode() do the same.
void DebugController::cmdHorse(const CmdArgs& a) { dispatchGlobalEvent(Event::REQUEST_CHANGE_HORSE, a.number); }
void DebugController::cmdAttackSpeed(const CmdArgs& a) {
    // Zero and negative speeds are dropped, as is a missing number.
    if (a.number && *a.number > 0) {
        dispatchGlobalEvent(Event::REQUEST_CHANGE_ATTACK_SPEED, *a.number);
    }
}
void DebugController::cmdWing(const CmdArgs& a) { dispatchGlobalEvent(Event::REQUEST_CHANGE_WING, a.number); }
void DebugController::cmdModel(const CmdArgs& a) {
    // The exact count also bounds the copy: more than six numbers would run past the end of the
    // array.
    if (a.numbers.size() == 6) {
        std::array<double, 6> ids{};
        std::copy(a.numbers.begin(), a.numbers.end(), ids.begin());
        dispatchGlobalEvent(Event::REQUEST_CHANGE_MODEL, ids);
    }
}
void DebugController::cmdFightState(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_ENTER_FIGHT_STATE); }
void DebugController::cmdFrameOptimize(const CmdArgs&) {
    // A reference into the config, so the flip is stored before the event goes out and a listener
    // that reads FrameOptimize sees the new state.
    bool& on = ctx().config().FrameOptimize;
    on = !on;
    if (on) {
        dispatchGlobalEvent(Event::START_FRAME_OPTIMIZE);
    } else {
        dispatchGlobalEvent(Event::STOP_FRAME_OPTIMIZE);
    }
}
void DebugController::cmdMoveMode(const CmdArgs& a) { dispatchGlobalEvent(Event::REQUEST_CHANGE_MOVE_MODE, a.number); }
void DebugController::cmdWeapon(const CmdArgs& a) {
    // The two numbers are passed in the order typed. Fewer or more than two drop the command.
    if (a.numbers.size() == 2) {
        dispatchGlobalEvent(Event::REQUEST_CHANGE_WEAPON, std::array<double, 2>{a.numbers[0], a.numbers[1]});
    }
}
void DebugController::cmdGrowWeapon(const CmdArgs& a) {
    if (a.numbers.size() == 2) {
        dispatchGlobalEvent(Event::REQUEST_CHANGE_GROW_WEAPON, std::array<double, 2>{a.numbers[0], a.numbers[1]});
    }
}
void DebugController::cmdEffectShow(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_CHANGE_EFFECT_SHOW); }
void DebugController::cmdPlayerCount(const CmdArgs& a) {
    // Zero and a missing number are both ignored, so this command cannot ask for a count of 0.
    // cmdMonsterCount(), cmdFps() and cmdMinFps() follow the same rule; negative numbers pass in
    // all four.
    if (a.number && *a.number != 0) {
        dispatchGlobalEvent(Event::REQUEST_ADJUST_SHOW_PLAYER_COUNT, *a.number);
    }
}
void DebugController::cmdMonsterCount(const CmdArgs& a) {
    if (a.number && *a.number != 0) {
        dispatchGlobalEvent(Event::REQUEST_ADJUST_SHOW_MONSTER_COUNT, *a.number);
    }
}
void DebugController::cmdCreateFake(const CmdArgs&) {
    if (FrameOptimizeHelper* f = find<FrameOptimizeHelper>(ctx())) {
        f->createFakeThing();
    }
}
void DebugController::cmdRemoveFake(const CmdArgs&) {
    if (FrameOptimizeHelper* f = find<FrameOptimizeHelper>(ctx())) {
        f->removeFakeThing();
    }
}
void DebugController::cmdFps(const CmdArgs& a) {
    if (a.number && *a.number != 0) {
        dispatchGlobalEvent(Event::REQUEST_CHANGE_FPS, *a.number);
    }
}
void DebugController::cmdMinFps(const CmdArgs& a) {
    if (a.number && *a.number != 0) {
        dispatchGlobalEvent(Event::REQUEST_CHANGE_FPS_MIN, *a.number);
    }
}

void DebugController::collect(TimeDataCollector& collector, const CmdArgs& a) {
    // Only 0 ends a collection; any other number, or none, starts one with a sample each second.
    // The file must be written first, because stop() drops the samples and dump() does nothing
    // once stopped. Starting while already running changes nothing, and neither does 0 while
    // stopped.
    if (a.number && *a.number == 0) {
        collector.dump();
        collector.stop();
    } else {
        collector.start(1);
    }
}
void DebugController::cmdCollectFps(const CmdArgs& a) { collect(*mFPSCollector, a); }
void DebugController::cmdCollectDrawCall(const CmdArgs& a) { collect(*mDrawCallCollector, a); }
void DebugController::cmdCollectTimerEvent(const CmdArgs& a) {
    Timer& timer = ctx().game().timer();
    // The same convention as collect(): 0 ends, anything else starts. The timer and the event
    // collector are switched together so that both cover the same stretch of time.
    if (a.number && *a.number == 0) {
        timer.endCollect();
        ctx().eventCollector().endCollect();
    } else {
        timer.startCollect();
        ctx().eventCollector().startCollect();
    }
}
void DebugController::cmdCollectPool(const CmdArgs&) {
    if (ObjectPool* pool = find<ObjectPool>(ctx())) {
        pool->collect();
    }
}
void DebugController::cmdVertexLight(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_CHANGE_VERTEX_LIGHTS); }
void DebugController::cmdTouchShape(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_CHANGE_TOUCH_SHAPE_SHOW); }
void DebugController::cmdHitShape(const CmdArgs&) { dispatchGlobalEvent(Event::REQUEST_CHANGE_HIT_SHAPE_SHOW); }
void DebugController::cmdDeadMsg(const CmdArgs&) {
    DebugManager& d = debug(ctx());
    d.SHOW_SKILL_DEAD_MSG = !d.SHOW_SKILL_DEAD_MSG;
}
void DebugController::cmdCloseAllUI(const CmdArgs&) { ctx().game().ui().closeAllTopUI(); }
void DebugController::cmdUIAlpha0(const CmdArgs&) { ctx().game().ui().setAllUIAlpha(0); }
void DebugController::cmdUIAlpha1(const CmdArgs&) { ctx().game().ui().setAllUIAlpha(1); }
void DebugController::cmdStartRecordSkill(const CmdArgs&) {
    DebugManager& d = debug(ctx());
    // Cleared before recording is switched on, so the new record holds nothing from an earlier run
    // that was never ended.
    d.clearSkillRecord();
    d.RECORD_SKILL = true;
}
void DebugController::cmdEndRecordSkill(const CmdArgs&) {
    DebugManager& d = debug(ctx());
    // Recording stops before the lines are read, so the messages sent below cannot add to the
    // record.
    d.RECORD_SKILL = false;
    const std::vector<std::string> lines = d.getSkillRecordStr();
    if (!lines.empty()) {
        // Each line goes out as its own chat message, while the log gets one joined entry: lines
        // "a" and "b" make two messages and the entry "\na\nb\n". An empty record sends and logs
        // nothing.
        std::string entry = "\n";
        for (const std::string& line : lines) {
            ChatFakeMsg msg;
            msg.channel = 6;
            msg.msg = line;
            dispatchGlobalEvent(Event::CHAT_FAKE_MSG, msg);
            entry += line + "\n";
        }
        log_error(entry);
    }
    // Also runs when there were no lines, so the record is empty after every end command.
    d.clearSkillRecord();
}
void DebugController::cmdRestart(const CmdArgs&) { ctx().game().restart(); }
void DebugController::cmdCampView(const CmdArgs&) {
    if (OpenLinkUtil* link = find<OpenLinkUtil>(ctx())) {
        link->open(ModuleOpenConst::FunctionId::ForceLand);
    }
}
void DebugController::cmdShowLandGrid(const CmdArgs&) { ctx().modules().get<CampLandEditModelManager>().showSize(); }
void DebugController::cmdHideLandGrid(const CmdArgs&) { ctx().modules().get<CampLandEditModelManager>().hideSize(); }
void DebugController::cmdLandEdit(const CmdArgs&) { ctx().modules().get<CampLandEditModelManager>().startEditModel(); }
void DebugController::cmdLandEditExit(const CmdArgs&) {
    ctx().modules().get<CampLandEditModelManager>().closeEditModel();
}
void DebugController::cmdLandTest(const CmdArgs&) { ctx().modules().get<CampLandEditModelManager>().startTestModel(); }
void DebugController::cmdHideFog(const CmdArgs&) {
    if (std::shared_ptr<engine::Scene> scene = ctx().game().getScene()) {
        // Fog is not switched off but moved far out by overwriting both distances. The old values
        // are not kept, so no command here can bring them back. Without a scene or its render
        // settings nothing happens.
        if (auto settings = engine::EndlessScene::renderSettings(*scene)) {
            settings->fogStart = 99999998;
            settings->fogEnd = 99999999;
        }
    }
}

// The developer keys.

void DebugController::onKeyUpHandler(const int& key) {
    using K = Input::KEY;
    // Every key released in the game arrives here, so all but the function keys are turned away
    // first.
    if (key < K::F1 || key > K::F12) {
        return;
    }
    switch (key) {
    case K::F1: ctx().game().ui().open(kBronView); break;
    case K::F2: openDebugView(); break;
    case K::F3: {
        // Steps through the armour ids and wraps round: the first press, or one at or past
        // kLastArmor, gives kFirstArmor, and any other press gives the next id. The value is
        // stored before the event is sent.
        const int64_t next = (!mActiveiTid || *mActiveiTid >= kLastArmor) ? kFirstArmor : *mActiveiTid + 1;
        mActiveiTid = next;
        log_info("armour newly active:", next);
        dispatchGlobalEvent(Event::ARMOR_NEW_ACTIVE, next);
        break;
    }
    case K::F4:
        if (SceneManager* scene = find<SceneManager>(ctx())) {
            scene->setGlobalTitleVisible(!scene->globalTitleVisible());
        }
        break;
    case K::F5: ctx().game().network().startProfile(); break;
    case K::F6: ctx().game().network().stopProfile(); break;
    case K::F7:
        if (HolidayActivityController* holiday = find<HolidayActivityController>(ctx())) {
            holiday->onOpenViewHandler();
        }
        break;
    case K::F8: {
        engine::ResourceCache& cache = ctx().engine().resources();
        cache.dumpLoaded("ResourceDump.csv");
        cache.dumpLoading("ResourceLoading.csv");
        break;
    }
    case K::F9:
        // Made on first use and only if none is set yet, so a profiler already in place is kept.
        if (!mProfilerImpl) {
            mProfilerImpl = std::make_unique<UnsupportedCodeProfiler>();
        }
        if (!mProfilerImpl->supported()) {
            // Set even without support, so that F10 after F9 reports the missing profiler instead
            // of ignoring the key.
            mProfilerLoaded = true;
            log_error(std::string(kNoProfilerText));
            break;
        }
        // A further F9 restarts the profiler: the running session is stopped first and is not
        // saved. F10 leaves the flag set, so the F9 after it also passes through this stop().
        if (mProfilerLoaded) {
            mProfilerImpl->stop();
        }
        mProfilerLoaded = true;
        mProfilerImpl->start();
        break;
    case K::F10:
        // Until F9 has been used there may be no profiler object, so this test must come before
        // mProfilerImpl is touched.
        if (!mProfilerLoaded) {
            break;
        }
        if (!mProfilerImpl->supported()) {
            log_error(std::string(kNoProfilerText));
            break;
        }
        // Stopped before saving, so the file holds a finished session. The file name is fixed.
        mProfilerImpl->stop();
        mProfilerImpl->save("profile.csv");
        break;
    case K::F11:
        if (PlotController* plot = find<PlotController>(ctx())) {
            plot->pause();
        }
        break;
    case K::F12:
        if (PlotController* plot = find<PlotController>(ctx())) {
            plot->resume();
        }
        break;
    default: break;
    }
}
