#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/ConfigView.h"
#include "game/moduleOpen/ModuleOpenConst.h"

// The HUD's constants: its modes with the views each one shows, the tutorial's arrow windows,
// the left column's red-point functions and the tip-icon kinds. Published under its name; the
// mode lists are read from `main_ui_show_mode` on first use.
class MainUIConst : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "MainUIConst";
    static constexpr std::string_view kShowModeTable = "main_ui_show_mode";

#define MAIN_UI_SHOW_MODES(X) \
    X(ThreeVsThreeWatchBattle) \
    X(ThreeVsThree) \
    X(AsynOneVsOne) \
    X(WorldBoss) \
    X(DevilSquare) \
    X(SingleBoss) \
    X(Demons) \
    X(Tower) \
    X(PlaceBoss) \
    X(GrowDup) \
    X(OneVsManyWait) \
    X(OneVsManyBattle) \
    X(OneVsManyWatchBattle) \
    X(CampWar) \
    X(CampHome) \
    X(CampMine) \
    X(CampTaskDup) \
    X(TreasureBoss) \
    X(TreasureMapBoss) \
    X(TreasureMapDup) \
    X(TimeDreamland) \
    X(TaskDup) \
    X(CampStepDup) \
    X(CampLandDup) \
    X(Colosseum) \
    X(Normal) \
    X(Empty) \
    X(ChatViewHide) \
    X(MenuHide)

    enum class ShowMode : int {
#define MAIN_UI_MODE_ENUM(name) name,
        MAIN_UI_SHOW_MODES(MAIN_UI_MODE_ENUM)
#undef MAIN_UI_MODE_ENUM
    };
    static constexpr size_t kModeCount = static_cast<size_t>(ShowMode::MenuHide) + 1;
    // The modes a scene can put the HUD in: every mode before `Empty`.
    static constexpr size_t kSceneModeCount = static_cast<size_t>(ShowMode::Empty);
    static std::string_view modeName(ShowMode mode);

    // A replacement map: the replaced view, then the view taking its place, in table order.
    using ReplaceList = std::vector<std::pair<std::string, std::string>>;
    // The views of one mode.
    struct ShowListSet {
        std::vector<std::string> ConventionalList;
        std::vector<std::string> HideDynamicList;
        ReplaceList MakeUpReplaceList;
        ReplaceList HeavyReplaceList;
        ReplaceList CampBossList;
        ReplaceList CampQuestionList;
        // Every view the set names, the replacement maps' both sides included.
        std::vector<std::string> allNames() const;
    };
    using ShowListTable = std::array<ShowListSet, kModeCount>;
    // Reads the table; a scene mode without both of its lists, or a group mode without its
    // ordered list, is an error naming the mode.
    static ShowListTable parseShowListTable(const cfg::View& table);

    const ShowListSet& getShowListByShowMode(ShowMode mode);

    // The tutorial's arrow windows, asked for their step when the HUD hides.
    static constexpr std::array<std::string_view, 3> GuideViewList{"GuideLeftView", "GuideRightView",
                                                                   "GuideSingleBossView"};
    // The functions whose red points light the left column's fold sign, in order: the column's
    // menu red-point buttons (ours).
    static constexpr std::array<int64_t, 6> LeftItemModuleIdList{ModuleOpenConst::FunctionId::Recharge,
                                                                 ModuleOpenConst::FunctionId::Welfare,
                                                                 ModuleOpenConst::FunctionId::FirstRecharge,
                                                                 ModuleOpenConst::FunctionId::PlaceBoss,
                                                                 ModuleOpenConst::FunctionId::SevenActivity,
                                                                 ModuleOpenConst::FunctionId::InvestmentActivity};

    // The tip icons; each value also names the picture "main.IconItem<value>.png".
    enum class MianTipIconType : int {
        CampAssist = 1,
        Auction = 2,
        CampMine = 3,
        CampMineLog = 4,
        FriendAdd = 5,
        FriendChat = 6,
        CampRedPocket = 7,
        CampLandComplete = 8,
        CampLandAward = 9,
        FashionExpire = 10,
        Mail = 11,
        TitleExpire = 12,
    };
    static std::string tipIconPicture(MianTipIconType type);

    enum class MainIconShrinkState : int { Extend = 1, Shrink = 2 };

    // Set while the expanded main menu hides the right group.
    struct MenuHideList {
        bool IsHide = false;
    };

private:
    std::optional<ShowListTable> mShowLists;
};
