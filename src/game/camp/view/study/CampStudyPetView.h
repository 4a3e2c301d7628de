#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

class CampStudyPetVo;
struct BagUpdateRecord;

// The academy's pet tree: five nodes learned one level at a time in a fixed rotation, capped
// by the faction level. Any node can be looked at; only the rotation's next row is learned.
class CampStudyPetView : public View {
public:
    GAME_VIEW(CampStudyPetView, View);
    static constexpr std::string_view kModuleName = "CampStudyPetView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_study_pet.ui";
    static constexpr int kNodes = 5;
    static constexpr double kAttrRowStep = 37;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Closes the attribute-total panel.
    void showQs();
    // The extra attribute rows made so far (both halves of each).
    size_t getClonedRowCount() const { return mExtraRows.size(); }

private:
    engine::Widget::Ptr node(int n) const { return getWidget("item" + std::to_string(n)); }
    void drawNodes();
    void checkUpState();
    void drawDetail();
    void drawCost(const CampStudyPetVo& next);
    void drawLock(const CampStudyPetVo& first);
    void drawAttrRows(const CampStudyPetVo* current, const CampStudyPetVo* next);
    void drawPower();
    void closeAttrPanel();
    void onNodeClick(int n);
    void onLevUpClick();
    void onGetExpClick();
    void onAttrClick();
    void onActiveSkill(const int& n);
    void onBagUpdate(const BagUpdateRecord& record);
    void onStudyInfo();

    engine::Widget::Ptr mSelect;
    engine::Widget::Ptr mSelectEffect;
    struct ExtraRow {
        engine::Widget::Ptr base;
        engine::Widget::Ptr up;
    };
    std::vector<ExtraRow> mExtraRows;
    engine::ScopedConnection mAttrEnter;
};
