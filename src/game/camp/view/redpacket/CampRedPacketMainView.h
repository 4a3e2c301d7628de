#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"
#include "engine/ui/GridView.h"
#include "game/base/view/ITabPage.h"
#include "game/camp/model/vo/CampRedPocketVo.h"

// The envelope tab of the faction window: the player's unposted envelopes, then the faction's
// posted ones by state, the sent and got counts, and the buy button that glows while an
// envelope can still be bought today. Becoming active clears the new-envelope flag.
class CampRedPacketMainView : public View, public ITabPage {
public:
    GAME_VIEW(CampRedPacketMainView, View);
    static constexpr std::string_view kModuleName = "CampRedPacketMainView";
    static constexpr const char* UI_FILENAME = "ui/campredpacket/camp_redpacket.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<RedPocketEntry>& getList() const { return mList; }
    const std::shared_ptr<engine::Widget>& getPayEffect() const { return mPayEffect; }
    size_t cellEffectCount() const { return mCellEffects.size(); }
    // What a tap on entry `index` does.
    void onCellTapped(size_t index);

private:
    void updateList();
    void updateNum();
    void updatePayEffect();
    void onCellEnter(int index, const std::shared_ptr<engine::Widget>& cell);
    void onPayClick();
    void disposeCellEffects();

    std::shared_ptr<engine::Label> mLabPayNum;
    std::shared_ptr<engine::Label> mLabGetName;
    std::shared_ptr<engine::Widget> mBtnPay;
    std::shared_ptr<engine::GridView> mGvRedPacket;
    std::shared_ptr<engine::Widget> mWtNoPacket;
    std::shared_ptr<engine::Widget> mTemplate;
    std::shared_ptr<engine::Widget> mPayEffect;
    // The glow of each cell widget in state 1, owned by this showing.
    std::map<const engine::Widget*, std::shared_ptr<engine::Widget>> mCellEffects;
    std::map<const engine::Widget*, engine::ScopedConnection> mCellTaps;
    engine::ScopedConnection mEnter;
    std::vector<RedPocketEntry> mList;
};
