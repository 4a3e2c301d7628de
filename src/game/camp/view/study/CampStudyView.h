#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/camp/model/CampConst.h"

// The academy tab of the faction window: two side buttons switch between the role and the
// pet tree, each a child page opened by name; the side buttons carry the academy red dots.
class CampStudyView : public View {
public:
    GAME_VIEW(CampStudyView, View);
    static constexpr std::string_view kModuleName = "CampStudyView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_study.ui";
    static constexpr std::string_view kRoleView = "CampStudyRoleView";
    static constexpr std::string_view kPetView = "CampStudyPetView";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The title picture of the tree shown.
    std::string_view getViewTitle() const;
    // The tree's help at the faction window's question button.
    void showQs(const std::shared_ptr<engine::Widget>& button);

private:
    void showPage();
    void onRoleClick();
    void onPetClick();
    void drawRedPoints();
    void onFlagChange(const std::optional<CampConst::FlagKey>& key);
};
