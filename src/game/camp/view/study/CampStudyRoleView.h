#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

class CampStudyRoleVo;
struct BagUpdateRecord;

// The academy's role tree: thirteen nodes in a horizontal scroll area, joined by lines lit as
// prerequisites are met, each learned level by level with the role academy item.
class CampStudyRoleView : public View {
public:
    GAME_VIEW(CampStudyRoleView, View);
    static constexpr std::string_view kModuleName = "CampStudyRoleView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_study_role.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Closes the attribute-total panel.
    void showQs();

    // What the arrows found: the lowest node that can be learned now (none: the academy's
    // max-level mark) and the highest open node (0 for none).
    struct UpState {
        int lowestLearnable;
        int highestOpen;
    };
    UpState checkUpState();

private:
    engine::Widget::Ptr node(int n) const;
    void drawNodes();
    void lightLines();
    void chooseNode();
    void drawDetail();
    void drawCost(const CampStudyRoleVo& next);
    void drawLock(const CampStudyRoleVo& first);
    void drawPower();
    void closeAttrPanel();
    void onNodeClick(int n);
    void onLevUpClick();
    void onAttrClick();
    void onActiveSkill(const int& n);
    void onBagChange();

    engine::Widget::Ptr mSelect;
    engine::Widget::Ptr mSelectEffect;
    engine::ScopedConnection mAttrEnter;
};
