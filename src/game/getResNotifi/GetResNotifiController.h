#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "game/scene/SceneConst.h"

struct BagUpdateRecord;
struct EquipUpdateRecord;
class SceneTypeManager;

// Feeds the quick-use queue from the stores and the services it depends on, and decides when
// the pop-up "PropsGetView" may be on screen: never before the scene has been entered, and
// not while a busy scene or window holds it back (unless the item-use service forces an item).
class GetResNotifiController : public Controller {
public:
    static constexpr std::string_view kModuleName = "GetResNotifiController";

    // What holds the pop-up back, in the order the debug log names them.
    struct HoldBack {
        enum class Kind {
            DupExitFlag,   // the dungeon-exit flag is false
            FullScreen,    // a full-screen or half-full-screen window other than the shop
            Plot,          // a cut-scene plays
            SceneTest,     // a test of the scene service
            SceneType,     // a scene of a kind
            SelfCampParty, // the own faction's scene while the campfire party runs
            Window,        // the named window is open
            EmptyList,     // nothing in the queue may show
        };
        Kind kind;
        bool (SceneTypeManager::*sceneTest)() const = nullptr;
        SceneConst::SceneType sceneType = SceneConst::SceneType::Normal;
        std::string_view window{};
        // Empty for a reason that writes no debug line.
        std::string_view line{};
    };
    static const std::array<HoldBack, 32>& holdBackReasons();

    explicit GetResNotifiController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    void onGameRestartedHandler() override;

    void onEnterSceneSuccessHandler();
    void onDupExitStateChangeHandler(bool flag);
    void checkViewShow();
    void onInitHandler();

    void onBagUpdateHandler(const BagUpdateRecord& record);
    void onRoleLvChangeHandler();
    void onZsLvChangeHandler();
    void onPetListChangeHandler();
    void onModuleOpenHandler(const std::vector<int64_t>& functionIds);
    void onArmorInitCompHandler();
    void onShieldInitCompHandler();

    bool getDupExitFlag() const { return mDupExitFlag; }
    bool getSceneEntered() const { return mSceneEntered; }

private:
    void registerRoleEvents();
    bool holds(const HoldBack& reason, std::string_view fullScreenName, bool listEmpty) const;

    bool mDupExitFlag = true;
    bool mSceneEntered = false;
};
