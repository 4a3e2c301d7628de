#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT103.h"

namespace engine {
class ScrollView;
}

// The faction war's rules: a folding list of rule types (headings) whose open one shows its
// entries, and the selected entry's description; entries of the special type also show the
// picture panel of their sub type.
class CampActivityWarRuleView : public BaseViewT103 {
public:
    GAME_VIEW(CampActivityWarRuleView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampActivityWarRuleView";
    static constexpr const char* UI_FILENAME = "ui/camp/campWarRule.ui";

    static constexpr std::string_view BtnBigLblColorSelected = "e8d4a4";
    static constexpr std::string_view BtnBigLblColorNotSelected = "a7a5a6";
    static constexpr std::string_view BtnSmallLblColorSelected = "fff396";
    static constexpr std::string_view BtnSmallLblColorNotSelected = "b3b2bf";
    static constexpr double MaxHeight = 387;
    static constexpr double SmallItemHeight = 67;
    static constexpr int64_t RuleTypeSpecial = 2;
    // Gaps of the list: above the first heading, below each heading, below each entry row.
    static constexpr double kTopGap = 5;
    static constexpr double kHeadingGap = 3;
    static constexpr double kRowGap = 5;

    // Where the list puts its parts: each heading's y, the row area's y under the open heading
    // (none while none is open) and the content's height.
    struct ListLayout {
        std::vector<double> headingY;
        std::optional<double> areaY;
        double height = 0;
    };
    static ListLayout layoutList(const std::vector<double>& headingHeights, std::optional<size_t> open,
                                 double areaHeight);
    // The scroll offset that brings the selected row into view below the open heading, or none
    // when it is in view or would need scrolling back up. `row` counts from 1; none when no row
    // carries the selected entry.
    static std::optional<double> bringIntoView(double openY, double openHeight, std::optional<size_t> row,
                                               double offset);

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT103::active(args); }
    bool deactive() override { return BaseViewT103::deactive(); }
    void bindAllEvents() override;
    void clearCache() override;

    std::optional<int64_t> openType() const;
    std::optional<int64_t> selectedEntry() const { return mNowSelectSmallTid; }
    const std::vector<std::shared_ptr<engine::Widget>>& headings() const { return mBigItemList; }
    const std::vector<std::shared_ptr<engine::Widget>>& rows() const { return mSmallItemList; }

private:
    void initItem();
    void selectBigItem(size_t index);
    void selectSmallItemByTid(int64_t id);
    void updateSmallItemList();
    void updateListPos();
    void onClickSmallItemHandler(size_t row);
    void updateItemPosByBossTid();
    void setRuleInfo(int64_t id);
    void showRowLook(const std::shared_ptr<engine::Widget>& row, bool selected);

    std::vector<std::shared_ptr<engine::Widget>> mBigItemList;
    std::vector<std::shared_ptr<engine::Widget>> mSmallItemList;
    std::optional<size_t> mNowSelectBigItem;
    std::optional<int64_t> mNowSelectSmallTid;
    std::shared_ptr<engine::ScrollView> mSv;
    std::shared_ptr<engine::Widget> mShowArea;
    std::shared_ptr<engine::Widget> mSmallItemArea;
    double mRowHeight = 0;
};
