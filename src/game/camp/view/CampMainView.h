#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"
#include "game/camp/model/CampConst.h"

// The faction's functions in one full-screen window: activities, academy, red envelopes and
// shop as tabs, each with a red point while a faction flag of its own is set, and the first
// arrow of the faction-task tutorial on the activity tab.
class CampMainView : public BaseFullScreenViewT {
public:
    GAME_VIEW(CampMainView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "CampMainView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";
    static constexpr const char* kBackground = "unpack/campBg2.jpg";

    // The flags that light each tab's red point; a tab without flags never shows one.
    struct TabFlags {
        int64_t type;
        std::vector<CampConst::FlagKey> flags;
    };
    static const std::vector<TabFlags>& tabFlags();

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    std::string getDefaultViewTitle() override { return "camp"; }

    bool getShowsGuide() const { return mGuide; }
    bool isTitleShown() const;

private:
    void checkRedPoints();
    void onFlagValueChange(const std::optional<CampConst::FlagKey>& key);
    void onCampInfoUpdate();
    void onShowTitle(const std::string& name);
    void onHiddenTitle();
    void checkGuide();
    void onTabTapped(const engine::WidgetEvent& e);
    std::shared_ptr<engine::Button> tabButton(int64_t type) const;
};
