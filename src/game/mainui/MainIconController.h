#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "game/common/model/MainUIManager.h"

class ModuleOpenVo;
class EventSet;

// Decides which function icons the HUD shows and where each sits in its icon line; it owns no
// widget: the buttons the icon views registered are moved only while their view is open.
class MainIconController : public Controller {
public:
    static constexpr std::string_view kModuleName = "MainIconController";
    static constexpr const char* kLeftTopView = "MainLeftTopIcon";
    static constexpr const char* kRightTopMenuView = "MainRightTopMenuView";
    static constexpr int64_t kFlyEndEffect = 7161;
    static constexpr const char* kFlyEndSound = "ui_wear";

    explicit MainIconController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;

    // The view that holds the buttons of a line.
    static const char* viewOfLine(int line);

    // What happens to one registered button of a line.
    struct Placement {
        enum class Act { Hide, Show };
        int64_t functionId = 0;
        Act act = Act::Hide;
        double x = 0;
        // Moved into its slot but kept hidden until its fly-in ends.
        bool waitsForFly = false;
    };
    using SlotLookup = std::function<std::optional<MainUIManager::SlotRecord>(int line, int index)>;
    // The hidden entries first, then the shown ones packed into slots 1..n by slot index (then
    // function id); a shown entry whose packed slot has no x is left out, so left untouched.
    static std::vector<Placement> layoutLine(const std::vector<MainUIManager::IconEntry>& entries,
                                             const SlotLookup& slot);

    // What the full refresh asks for one function: its new show state, or none to leave it.
    static std::optional<bool> refreshState(bool unlocked, bool directShow, bool storedShow);

    // One tip icon: its state query and the stores' events after which it is asked again.
    struct TipFeed {
        struct Source {
            EventSet& (*store)(AppContext&);
            const EventName<>* event;
        };
        MainUIConst::MianTipIconType type;
        bool (*state)(AppContext&);
        std::array<std::optional<Source>, 3> sources;
    };
    static const std::array<TipFeed, 12> kTipFeeds;

private:
    MainUIManager& hud() const;
    bool lineViewOpen(int line) const;
    void fullRefresh();
    void applyLayout(const std::vector<MainUIManager::IconEntry>& entries);

    void onMainUiFinish(const std::optional<bool>& isModeChange, const bool& isFullScreenOpened);
    void onShowGroup() { fullRefresh(); }
    void onModuleOpenListUpdate() { fullRefresh(); }
    void onModuleOpenAdd(const std::vector<int64_t>& functionIds);
    void onAddIcon(const int64_t& functionId);
    void onRemoveIcon(const int64_t& functionId);
    void onFlyEnd(const int64_t& functionId);
    void onIconShowChange(const MainUIManager::IconLines& lines);
    template <size_t Row>
    void onTipFeed();
    template <size_t... Rows>
    void listenTipFeeds(std::index_sequence<Rows...>);
    void onWarOrderUpdate();
    void onShowDownSubPackage();
    void onHideDownSubPackage();
};
