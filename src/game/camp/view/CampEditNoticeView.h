#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/view/BaseViewT103.h"

// The faction notice editor: the current notice to edit, the characters left, and the checks
// before the new notice goes to the server.
class CampEditNoticeView : public BaseViewT103 {
public:
    GAME_VIEW(CampEditNoticeView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampEditNoticeView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_edit_notice.ui";
    static constexpr size_t kMinChars = 6;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Characters as code points; bytes that are not UTF-8 count one each.
    static size_t charCount(std::string_view text);
    // The language id of the first check the text fails, or none. Text that is not UTF-8 is
    // refused as empty would be, since the packet's text field must be UTF-8.
    static std::optional<int64_t> refusal(std::string_view text, bool hasBannedWord);

private:
    void updateLastCount();
    void onSureClick();

    std::shared_ptr<engine::EditBox> mEbNotice;
    std::shared_ptr<engine::RichLabel> mLabLastCount;
    std::shared_ptr<engine::Widget> mBtnSure;
};
