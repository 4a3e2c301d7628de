#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/BaseViewT102.h"
#include "game/equipWash/view/ResonanceChartUI.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class Button;
class Label;
class ListView;
class Picture;
class RichLabel;
class ScrollView;
} // namespace engine

// The quench resonance window: the chain of levels as a scrolled chart lit up to the active
// count, the selected level's attributes and costs, the activate button, the combat power and
// the panel of the total attributes. Points and lines are built once per layout load.
class EquipExerciseResonanceView : public BaseViewT102 {
public:
    GAME_VIEW(EquipExerciseResonanceView, BaseViewT102);
    static constexpr std::string_view kModuleName = "EquipExerciseResonanceView";
    static constexpr const char* UI_FILENAME = "ui/equip/equipExerciseResonance.ui";
    static constexpr int64_t kActiveEffect = 7402;
    static constexpr double kMarkerRise = 40, kFloatOff = 10, kFloatTime = 0.5;
    static constexpr const char* kLitLine = ResonanceChartUI::kLitLine;
    static constexpr const char* kDarkLine = ResonanceChartUI::kDarkLine;

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<int> getSelectedLevel() const { return mChartUI.getSelected(); }
    const ResonanceChart& getChart() const { return mChartUI.getChart(); }
    // The widgets of a level's point and of the line into it; null outside the chain.
    std::shared_ptr<engine::Widget> getPointWidget(int level) const { return mChartUI.getPointWidget(level); }
    std::shared_ptr<engine::Widget> getLineWidget(int level) const { return mChartUI.getLineWidget(level); }
    // Whether the last selection scrolled gliding.
    bool getLastScrollGlided() const { return mLastGlide; }

private:
    struct AttRow {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::RichLabel> labType;
        std::shared_ptr<engine::RichLabel> labValue;
    };

    void buildChart();
    void updateState(bool animated);
    void selectPoint(int level, bool fromUser);
    void updateActiveState();
    void updateFight();
    void updateTotalList();
    void updateNowAtt(int level);
    bool markerPayable() const;
    AttRow makeRow(const std::shared_ptr<engine::Widget>& templ);
    // Name and display value in the attribute's colours.
    static void fillRow(AttRow& row, const KeyValueVo& att);

    void onActiveNumChange(const int& count);
    void onAttrRefresh(const int& type, const int& lv);
    void onBagUpdate() { updateActiveState(); }
    void onScrolling();
    void onClickActive();
    void onClickTotal();

    std::shared_ptr<engine::ScrollView> mSv;
    std::shared_ptr<engine::Widget> mTemplateBigPoint;
    std::shared_ptr<engine::Widget> mTemplateSmallPoint;
    std::shared_ptr<engine::Widget> mTemplateLine;
    std::shared_ptr<engine::Widget> mImgCanActive;
    std::shared_ptr<engine::Widget> mTemplateNowAttItem;
    std::shared_ptr<engine::Widget> mNowAttArea;
    std::shared_ptr<engine::Widget> mWtConsumeTitle;
    std::shared_ptr<engine::ListView> mLvConsume;
    std::shared_ptr<engine::Widget> mWtItem;
    std::shared_ptr<engine::Button> mBtnActive;
    std::shared_ptr<engine::Widget> mLabCantActive;
    std::shared_ptr<engine::Widget> mFightArea;
    std::shared_ptr<engine::Label> mLabFight;
    std::shared_ptr<engine::Button> mBtnTotalAtt;
    std::shared_ptr<engine::Widget> mTotalAttArea;
    std::shared_ptr<engine::ListView> mLvTotalAtt;
    std::shared_ptr<engine::Widget> mTemplateTotalAttItem;
    std::shared_ptr<engine::Widget> mTotalNoArea;

    ResonanceChartUI mChartUI;
    std::vector<AttRow> mNowRows;
    std::vector<AttRow> mTotalRows;
    std::vector<PropsGrid::CellRef> mCostGrids;
    bool mLastGlide = false;
    bool mFloating = false;
};
