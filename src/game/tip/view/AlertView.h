#pragma once
#include <string_view>
#include <functional>
#include <memory>
#include <utility>

#include "core/framework/View.h"
#include "engine/Forward.h"

struct AlertData;

// The window of the message box: its text, one or two buttons, the do-not-remind box and
// the close button, as the box shown asks.
class AlertView : public View {
public:
    GAME_VIEW(AlertView, View);
    static constexpr std::string_view kModuleName = "AlertView";
    static constexpr const char* UI_FILENAME = "ui/alert.ui";

    // What the box shows, read as the window opens and not kept; none shows nothing new.
    struct Args {
        const AlertData* data = nullptr;
    };
    // Where the window reports its controls, installed by the box that shows it (`Alert`)
    // each time it shows; a window without them reports nothing.
    struct Answers {
        std::function<void()> ok;
        std::function<void()> yes;
        std::function<void()> no;
        std::function<void()> close;
        std::function<void(bool checked)> remind;
        // The window went, closed by anyone.
        std::function<void()> hidden;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void onHide() override;

    // Shows the box.
    void refresh(const AlertData& data);
    void setAnswers(Answers answers) { mAnswers = std::move(answers); }

private:
    void onOkClick();
    void onYesClick();
    void onNoClick();
    void onCloseClick();
    void onRemindChanged();

    std::shared_ptr<engine::RichLabel> mContent;
    std::shared_ptr<engine::Label> mTitle;
    std::shared_ptr<engine::Button> mOk;
    std::shared_ptr<engine::Button> mYes;
    std::shared_ptr<engine::Button> mNo;
    std::shared_ptr<engine::Button> mClose;
    std::shared_ptr<engine::CheckBox> mRemind;
    Answers mAnswers;
};
