#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/vo/FindResourcesBaseVo.h"
#include "game/activity/model/vo/FindResourcesVo.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}

// The resource retrieval: what missed daily content can be retrieved, at what price, and the
// retrieval tab's red point.
class FindResourcesManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FindResourcesManager";
    static constexpr std::string_view kTable = "recover_reward";
    struct LocalEvent {
        static constexpr EventName<> UPDATE_INFO{"UPDATE_INFO"};
    };
    using Records = google::protobuf::RepeatedPtrField<ActivityProtocol::pt_lost_and_found>;

    // Reads the table.
    explicit FindResourcesManager(AppContext& ctx);

    // Replaces the list and sets the tab's red point: some record has retrievals left.
    void setFindResourcesData(const Records& list, int64_t rate);
    // Patches the held records of the same ids; the red point stays.
    void updateFindResourcesData(const Records& list);
    const std::vector<FindResourcesVo>& getFindResourcesData() const { return mList; }
    const FindResourcesBaseVo* getFindResourcesDicByTid(int64_t id) const;
    // The diamond retrieval's do-not-remind choice.
    void setUpAlertState(bool state) { mUpAlert = state; }
    bool getUpAlertState() const { return mUpAlert; }
    void resetData() {
        mList.clear();
        mUpAlert = false;
    }
    void reset() override { resetData(); }

private:
    std::map<int64_t, std::unique_ptr<FindResourcesBaseVo>> mBaseDic;
    std::vector<FindResourcesVo> mList;
    bool mUpAlert = false;
};
