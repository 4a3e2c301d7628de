#pragma once
#include <memory>
#include <string_view>

#include "game/base/view/BaseViewT103.h"

struct BagUpdateRecord;

// The loudspeaker window: a message of at most 30 characters, the characters left, the
// loudspeakers owned and where to get more. Sending needs one loudspeaker: without one the
// item's tip opens instead.
class ChatLabaView : public BaseViewT103 {
public:
    GAME_VIEW(ChatLabaView, BaseViewT103);
    static constexpr std::string_view kModuleName = "ChatLabaView";
    static constexpr const char* UI_FILENAME = "ui/chat/chatLaba.ui";

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

private:
    void updateLastCount();
    void updateNum();
    void onBagUpdate(const BagUpdateRecord& record);
    void onClickAdd();
    void onClickSend();

    std::shared_ptr<engine::EditBox> mEditBox;
    std::shared_ptr<engine::RichLabel> mLabLastCount;
    std::shared_ptr<engine::Label> mLabNum;
    engine::Widget::Ptr mBtnAdd;
    engine::Widget::Ptr mBtnSend;
};
