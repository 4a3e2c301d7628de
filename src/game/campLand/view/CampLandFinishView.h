#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

namespace engine {
class RichLabel;
} // namespace engine

// A station newly taken by the own faction: the privileges its posts grant, a button that
// pages on through the other newly taken stations and one that goes to it on the map.
class CampLandFinishView : public View {
public:
    GAME_VIEW(CampLandFinishView, View);
    static constexpr std::string_view kModuleName = "CampLandFinishView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandFinish.ui";
    static constexpr int64_t kHeadlineText = 40061;
    // What the item template is wider than the step between items.
    static constexpr double kItemInset = 13;
    struct Args {
        int64_t stationId = 0;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    int64_t getStationId() const { return mStationId; }
    // The privilege items made so far, shown or not.
    const std::vector<engine::Widget::Ptr>& items() const { return mItemCacheArr; }

private:
    void updateView();
    void hideItems();
    void onExit();
    void onGo();

    engine::Widget::Ptr mWtUp;
    engine::Widget::Ptr mTemplate;
    std::shared_ptr<engine::RichLabel> mRichTarget;
    int64_t mStationId = 0;
    double mItemWidth = 0;
    std::vector<engine::Widget::Ptr> mItemCacheArr;
};
