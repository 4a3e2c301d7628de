#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

// The quiz's result: the awards, the rank and the score, closing by itself after ten seconds.
class PersonExamResultView : public View {
public:
    GAME_VIEW(PersonExamResultView, View);
    static constexpr std::string_view kModuleName = "PersonExamResultView";
    static constexpr const char* UI_FILENAME = "ui/exam/personExamResult.ui";
    static constexpr int64_t kCloseSeconds = 10;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void clearCache() override;

    // A one-key completion: no rank, no score, and awards.
    bool isOneKeyLayout() const { return mOneKey; }

private:
    void initView();
    void releaseCells();
    void step();
    void stopTimer();

    std::vector<engine::Widget::Ptr> mCells;
    int64_t mEndTime = 0;
    std::optional<int64_t> mEndTimeId;
    bool mOneKey = false;
};
