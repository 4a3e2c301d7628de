#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The number pad: digits, delete and confirm over the typed number, placed by the widget it
// serves. Confirm hands back a whole number clamped to the range it was given (an empty field
// gives the minimum) and closes the pad.
class NumberKeyboradTipsView : public View {
public:
    GAME_VIEW(NumberKeyboradTipsView, View);
    // Opened as the tip kind of that name.
    static constexpr std::string_view kModuleName = "NumberKeyborad";
    static constexpr const char* UI_FILENAME = "ui/tips/numberKeyboard.ui";
    // Digits beyond these are not taken: the number stays far inside 64 bits.
    static constexpr size_t kMaxDigits = 12;

    using View::View;
    void configUI() override;
    // Arguments as `TipsHelper::showTips` gives them: the anchor, then the tip's data.
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    const std::string& getTyped() const { return mTyped; }

private:
    void onClickNumHandler(int digit);
    void onClickDeleteHandler();
    void onClickConfirmHandler();
    void updateLabel();

    std::shared_ptr<engine::Widget> mBg;
    std::shared_ptr<engine::Label> mLabNum;
    std::string mTyped;
    int64_t mMin = 0;
    int64_t mMax = 0;
    std::function<void(int64_t)> mOnChoose;
};
