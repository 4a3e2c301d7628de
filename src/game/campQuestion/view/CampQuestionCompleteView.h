#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT103.h"

namespace engine {
class Label;
class RichLabel;
class Widget;
} // namespace engine

// The quiz result: the own faction's right answers, total time and final rank, and that
// rank's awards at the own level in a centred row. The award cells are made once and reused
// by position.
class CampQuestionCompleteView : public BaseViewT103 {
public:
    GAME_VIEW(CampQuestionCompleteView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampQuestionCompleteView";
    static constexpr const char* UI_FILENAME = "ui/camp/campQuestionComplete.ui";
    static constexpr int64_t kDescText = 24006;
    static constexpr double kCellWidth = 80;
    static constexpr double kCellY = 34;
    static constexpr double kCellScale = 0.8;
    static constexpr int64_t kDefaultRank = 3;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    const std::vector<std::shared_ptr<engine::Widget>>& getItemCells() const { return mItemCacheArr; }
    // The x of the first of `count` cells' centres.
    double getStartPositionX(size_t count) const;

protected:
    void dtor() override;

private:
    void updateView();
    const std::shared_ptr<engine::Widget>& getItemTemplate(size_t index);
    void cacheItems();

    std::shared_ptr<engine::RichLabel> mRichDesc;
    std::shared_ptr<engine::Label> mLabRank;
    std::shared_ptr<engine::Widget> mWtAward;
    std::shared_ptr<engine::Widget> mTemplate;
    std::vector<std::shared_ptr<engine::Widget>> mItemCacheArr;
};
