#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"
#include "game/shop/ShopConst.h"
#include "game/camp/model/vo/CampRedPocketVo.h"

// One envelope opened or to be opened: its unopened face with the Open button while it can
// be grabbed, otherwise its opened face with the grabs, the progress or the time it took to
// be emptied, and the player's own share.
struct CurrencyChangeRecord;

class CampRedPocketOpenView : public View {
public:
    GAME_VIEW(CampRedPocketOpenView, View);
    static constexpr std::string_view kModuleName = "CampRedPocketOpenView";
    static constexpr const char* UI_FILENAME = "ui/campredpacket/camp_redpocket_open.ui";

    // The envelope as the server reports it; `outTime` is the seconds it took to be emptied.
    struct EnvelopeRecord {
        int64_t id = 0;
        int64_t type = 0;
        std::string name;
        int64_t headIcon = 0;
        int64_t state = 0;
        int64_t outTime = 0;
    };
    using GrabRecord = CampGetRedPocketVo;
    struct Args {
        EnvelopeRecord record;
        std::vector<GrabRecord> grabs;
    };

    // What the opened face shows of the grabs.
    struct Summary {
        bool full = false;          // as many grabs as shares
        bool more = false;          // 4 grabs or more
        std::optional<size_t> mine; // the last grab of the player's own
        std::optional<size_t> best; // the first of the largest amounts above 0
        int64_t goldSum = 0;
    };
    static Summary summarize(const std::vector<GrabRecord>& grabs, int64_t shares, int64_t ownId);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void setParm(Args args);
    // The currency bar's cell of that currency, once laid out; null before.
    std::shared_ptr<engine::Widget> getCurrencyItem(ShopConst::CurrencyType type) const;

    int64_t getId() const { return mArgs.record.id; }
    const std::shared_ptr<engine::Widget>& getGetEffect() const { return mGetEffect; }
    const std::shared_ptr<engine::Widget>& getOpenEffect() const { return mOpenEffect; }

    // The Open button: the opened face, the request for the grabs and the opening effect.
    void onOpenClick();

private:
    void fillOpened();
    void layOutCurrency();
    void onCurrencyChange(const CurrencyChangeRecord& record);

    std::shared_ptr<engine::Widget> mWtNoOpen;
    std::shared_ptr<engine::Picture> mNoOpenBg;
    std::shared_ptr<engine::Picture> mNoOpenRedName;
    std::shared_ptr<engine::Label> mNoOpenName;
    std::shared_ptr<engine::Widget> mWtOpen;
    std::shared_ptr<engine::Picture> mOpenBg;
    std::shared_ptr<engine::Widget> mImgMore;
    std::shared_ptr<engine::Label> mLabDesc;
    std::shared_ptr<engine::Label> mOpenName;
    std::shared_ptr<engine::Widget> mWtNoGetDesc;
    std::shared_ptr<engine::RichLabel> mRichDesc;
    std::shared_ptr<engine::Widget> mWtGetNum;
    std::shared_ptr<engine::Label> mLabNum;
    std::shared_ptr<engine::Widget> mImgGold;
    std::shared_ptr<engine::RichLabel> mRichNum;
    std::shared_ptr<engine::Widget> mWtGet1;
    std::shared_ptr<engine::Label> mLabCamp1;
    std::shared_ptr<engine::Widget> mWtNoGet;
    std::shared_ptr<engine::Widget> mBtnOpen;
    std::shared_ptr<engine::Widget> mBtnGet;
    std::shared_ptr<engine::Picture> mImgRedName;
    std::shared_ptr<engine::ListView> mLvPlayer;
    std::shared_ptr<engine::Widget> mTemplatePlayer;
    std::shared_ptr<engine::Widget> mWtEffect;
    std::shared_ptr<engine::Widget> mGetEffect;
    std::shared_ptr<engine::Widget> mOpenEffect;
    std::shared_ptr<engine::ListView> mListCurrency;
    std::map<ShopConst::CurrencyType, std::shared_ptr<engine::Widget>> mCurrencyItems;
    engine::ScopedConnection mCurrencyFill;
    Args mArgs;
};
