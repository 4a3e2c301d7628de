#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/view/BaseViewT105.h"

namespace engine {
class Label;
} // namespace engine
class CampStepVo;

// What the two promotion pop-ups share: the attribute rows of the new rank beside the old,
// the territory stamina rows that rose, and the close timer that reads the promotion time
// every second. They differ in their heading only.
class CampStepSuccessBaseView : public BaseViewT105 {
public:
    GAME_VIEW_BASE(CampStepSuccessBaseView, BaseViewT105);
    static constexpr double kBgHeight = 505;
    static constexpr const char* kSound = "ui_zm_wjsj";
    static constexpr const char* kNameColor = "#c6c3ba";
    static constexpr const char* kPhysicalColor = "#f272ff";
    static constexpr int64_t kCloseText = 70064;
    static constexpr int64_t kMaxPhysicalText = 84001;
    static constexpr int64_t kCastPhysicalText = 84003;

    using BaseViewT105::BaseViewT105;
    ~CampStepSuccessBaseView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // The rows shown, in order.
    std::vector<std::shared_ptr<engine::Widget>> shownRows() const;

protected:
    void dtor() override;
    // The heading from the old and the new rank's rows (either may be absent).
    virtual void fillHeading(const CampStepVo* oldRank, const CampStepVo* newRank, int64_t newStep) = 0;

private:
    void onUpdateViewHandler();
    void onAttChangeHandler(const CampStepVo* oldRank, const CampStepVo* newRank);
    std::shared_ptr<engine::Widget> getAttItem(size_t i);
    void setAttItemData(size_t i, const std::string& name, const std::string& newValue, const std::string& oldValue,
                        const char* nameColor);
    void showDownTime();
    void stopDownTime();

    std::shared_ptr<engine::Widget> mTemplate;
    std::shared_ptr<engine::Widget> mAttArea;
    std::shared_ptr<engine::Label> mLabClose;
    std::vector<std::shared_ptr<engine::Widget>> mRows;
    int64_t mTimerId = 0;
};
