#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "core/utils/DynTable.h"
#include "engine/Forward.h"

// The pop-up for a new envelope of the player's own: its two rewards and a 10-second
// countdown; its button, or the countdown's end, posts the envelope to the faction.
class CampNewRedPocket : public View {
public:
    GAME_VIEW(CampNewRedPocket, View);
    static constexpr std::string_view kModuleName = "CampNewRedPocket";
    static constexpr const char* UI_FILENAME = "ui/campredpacket/camp_new_redpocket.ui";
    static constexpr int kCountdownSeconds = 10;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The play queue's parameters for an unposted envelope.
    static DynValue params(int64_t id, int64_t type);
    // The queue's update: the unposted envelope {id, type}.
    void setData(const DynValue& record);

    int64_t getId() const { return mId; }
    int getSecondsLeft() const { return mSecondsLeft; }
    const std::shared_ptr<engine::Widget>& getEffect() const { return mEffect; }

private:
    void onTick();
    void refreshButton();
    void finish();

    std::shared_ptr<engine::Widget> mWtEffect;
    std::shared_ptr<engine::Widget> mImgTitle;
    std::shared_ptr<engine::Button> mBtnOK;
    std::shared_ptr<engine::ListView> mLvReward;
    std::shared_ptr<engine::Widget> mItem;
    std::shared_ptr<engine::Picture> mImgRedName;
    std::shared_ptr<engine::Picture> mImgBg;
    std::shared_ptr<engine::Picture> mImgBigFont;
    std::shared_ptr<engine::Widget> mEffect;
    int64_t mId = 0;
    int mSecondsLeft = 0;
    int64_t mTimer = 0;
};
