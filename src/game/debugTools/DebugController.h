#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "game/debug/model/DebugConst.h"
#include "game/debug/utils/TimeDataCollector.h"
#include "game/debugTools/ICodeProfiler.h"

namespace DebugProtocol {
class SC_GM_COMMAND_STATE;
class SC_GM_LIST;
class SC_GM_COMMAND;
class SC_CHAT_DEBUG_MSG;
} // namespace DebugProtocol
class View;

// The GM tools' controller: the GM right the server grants, the GM command list it asks for,
// the GM entry button and console, the routing of every typed line to a client debug command
// or to the server, and the developer function keys. A typed line is never evaluated: it is
// matched against the fixed command words and otherwise sent as it stands.
class DebugController : public Controller {
public:
    static constexpr std::string_view kModuleName = "DebugController";
    static constexpr std::string_view kView = "DebugView";
    static constexpr std::string_view kAudioView = "DebugAudioView";
    static constexpr std::string_view kEnterView = "GmEnterView";
    static constexpr std::string_view kBronView = "ThreeVsThreeBronView";
    static constexpr std::string_view kAskText = "请求使用gm命令：";
    static constexpr std::string_view kResultText = "GM指令结果返回：";
    static constexpr std::string_view kNoProfilerText =
        "the runtime in use does not support the code profiler: replace it with one that does";
    static constexpr int64_t kFirstArmor = 101;
    static constexpr int64_t kLastArmor = 108;
    static constexpr int64_t kNpcTid = 10203;
    static constexpr double kNpcSpeed = 100;

    // How a command reads the text after its word.
    enum class ArgShape {
        None,      // reads nothing
        Ignored,   // takes an argument and reads nothing of it
        Number,    // the whole text as one number, absent when it is none
        TwoPieces, // exactly two blank-separated numbers, kept as typed
        Numbers,   // every blank-separated piece that is a number
    };
    struct CmdArgs {
        std::string line;
        std::string text; // the line with every "word " removed
        std::optional<double> number;
        std::vector<std::string> pieces;
        std::vector<double> numbers;
    };
    struct ClientCommand {
        DebugConst::ClientCmd word;
        ArgShape shape;
        void (DebugController::*run)(const CmdArgs&);
    };

    explicit DebugController(AppContext& ctx);
    ~DebugController() override;
    void listNotification() override;
    void registerMsgHandler() override;

    // Closes the console when open; else opens it while the GM right is held.
    void openDebugView();
    void showEnterView();
    void hideEnterView();

    // The index of the command a line runs; none when it goes to the server.
    static std::optional<size_t> findCommand(std::string_view line);
    static CmdArgs readArgs(std::string_view line, std::string_view word, ArgShape shape);
    // The frame rate of a frame of that step in seconds; none for a step of 0, which would
    // make it infinite.
    static std::optional<double> fpsSample(double step);

    bool isListeningForSceneEntry() const { return mListening; }
    View* getView() const { return mView; }
    TimeDataCollector& fpsCollector() { return *mFPSCollector; }
    TimeDataCollector& drawCallCollector() { return *mDrawCallCollector; }
    std::optional<int64_t> getNpcStartId() const { return mNpcStartId; }
    std::optional<int64_t> getActiveTid() const { return mActiveiTid; }
    // A profiler to stand behind F9 and F10 in place of the unsupported one.
    void setCodeProfiler(std::unique_ptr<ICodeProfiler> profiler) { mProfilerImpl = std::move(profiler); }

protected:
    void onGameRestartedHandler() override;

private:
    static const std::array<ClientCommand, DebugConst::CLIENT_CMD_COUNT> kCommands;

    void listenForSceneEntry();
    void onEnterSceneSuccess();
    void grant();
    void onKeyUpHandler(const int& key);
    void onSendDebugMsgHandler(const std::string& line, const bool& show);
    void onOpenDebugViewHandler() { openDebugView(); }
    void onOpenDebugAudioViewHandler();
    void onRespGmStateMsgHandler(const DebugProtocol::SC_GM_COMMAND_STATE& msg);
    void onRespGmListMsgHandler(const DebugProtocol::SC_GM_LIST& msg);
    void onRespGmCommandMsgHandler(const DebugProtocol::SC_GM_COMMAND& msg);
    void onRespChatDebugMsgHandler(const DebugProtocol::SC_CHAT_DEBUG_MSG& msg);
    void sendGmCommand(const std::string& line);
    void toast(const std::string& text);

    // The client commands, in the order of the words.
    void cmdQuality(const CmdArgs& a);
    void cmdAutoInitBase(const CmdArgs& a);
    void cmdResolution(const CmdArgs& a);
    void cmdRealtimeShadow(const CmdArgs& a);
    void cmdOtherPlayer(const CmdArgs& a);
    void cmdNormalMonster(const CmdArgs& a);
    void cmdSkillEffect(const CmdArgs& a);
    void cmdTopElement(const CmdArgs& a);
    void cmdSceneGrid(const CmdArgs& a);
    void cmdNavmesh(const CmdArgs& a);
    void cmdObjBounding(const CmdArgs& a);
    void cmdResultRange(const CmdArgs& a);
    void cmdThingHp(const CmdArgs& a);
    void cmdAdd5Npc(const CmdArgs& a);
    void cmdCheckCd(const CmdArgs& a);
    void cmdHorse(const CmdArgs& a);
    void cmdAttackSpeed(const CmdArgs& a);
    void cmdWing(const CmdArgs& a);
    void cmdModel(const CmdArgs& a);
    void cmdFightState(const CmdArgs& a);
    void cmdFrameOptimize(const CmdArgs& a);
    void cmdMoveMode(const CmdArgs& a);
    void cmdWeapon(const CmdArgs& a);
    void cmdGrowWeapon(const CmdArgs& a);
    void cmdEffectShow(const CmdArgs& a);
    void cmdPlayerCount(const CmdArgs& a);
    void cmdMonsterCount(const CmdArgs& a);
    void cmdCreateFake(const CmdArgs& a);
    void cmdRemoveFake(const CmdArgs& a);
    void cmdFps(const CmdArgs& a);
    void cmdMinFps(const CmdArgs& a);
    void cmdCollectFps(const CmdArgs& a);
    void cmdCollectDrawCall(const CmdArgs& a);
    void cmdCollectTimerEvent(const CmdArgs& a);
    void cmdCollectPool(const CmdArgs& a);
    void cmdVertexLight(const CmdArgs& a);
    void cmdTouchShape(const CmdArgs& a);
    void cmdHitShape(const CmdArgs& a);
    void cmdDeadMsg(const CmdArgs& a);
    void cmdCloseAllUI(const CmdArgs& a);
    void cmdUIAlpha0(const CmdArgs& a);
    void cmdUIAlpha1(const CmdArgs& a);
    void cmdStartRecordSkill(const CmdArgs& a);
    void cmdEndRecordSkill(const CmdArgs& a);
    void cmdRestart(const CmdArgs& a);
    void cmdCampView(const CmdArgs& a);
    void cmdShowLandGrid(const CmdArgs& a);
    void cmdHideLandGrid(const CmdArgs& a);
    void cmdLandEdit(const CmdArgs& a);
    void cmdLandEditExit(const CmdArgs& a);
    void cmdLandTest(const CmdArgs& a);
    void cmdHideFog(const CmdArgs& a);

    void collect(TimeDataCollector& collector, const CmdArgs& a);

    View* mView = nullptr;
    std::unique_ptr<TimeDataCollector> mFPSCollector;
    std::unique_ptr<TimeDataCollector> mDrawCallCollector;
    std::optional<int64_t> mNpcStartId;
    std::optional<int64_t> mActiveiTid;
    std::unique_ptr<ICodeProfiler> mProfilerImpl;
    // Whether F9 has loaded the profiler.
    bool mProfilerLoaded = false;
    bool mListening = false;
    std::mt19937 mRandom{std::random_device{}()};
};
