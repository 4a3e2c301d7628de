#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "game/mail/MailEvents.h"

class MailVo;
namespace pt {
class pt_mail;
class pt_mail_detail;
} // namespace pt
namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}

// The paged copy of the role's mailbox, newest first (send time, then the larger id), and the
// counts the server pushes for red points. A reset raises no event.
class MailManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MailManager";
    using LocalEvent = MailEvents::LocalEvent;
    using List = std::vector<std::shared_ptr<MailVo>>;

    explicit MailManager(AppContext& ctx) : Model(ctx) {}

    void parseListMsg(const google::protobuf::RepeatedPtrField<pt::pt_mail>& records);
    void parseNewMailMsg(const pt::pt_mail& record);
    void parseMailDetailInfoMsg(const pt::pt_mail_detail& record);
    void parseExtractBackMsg(const std::vector<int64_t>& ids);
    void parseDeleteBackMsg(const std::vector<int64_t>& ids);

    // Raise their event only when the value changes.
    void setUnReadNum(int64_t num);
    void setUnReceiveNum(int64_t num);
    void setHasCanDelete(bool flag) { mHasCanDelete = flag; }

    const List& getMailList() const { return mMailList; }
    std::shared_ptr<MailVo> getVoById(int64_t id) const;
    int64_t getUnReadNum() const { return mUnReadNum; }
    int64_t getUnReceiveNum() const { return mUnReceiveNum; }
    bool getHasCanDelete() const { return mHasCanDelete; }
    // The oldest mail held, 0 when none: where the next page starts.
    int64_t getListLastId() const;
    bool getWasGetAllList() const { return mWasGetAllList; }
    bool getWasInit() const { return mWasInit; }

    // Keeps the deletable flag until the next count.
    void resetData();
    void reset() override { resetData(); }

private:
    std::shared_ptr<MailVo> refreshOrAdd(const pt::pt_mail& record);
    void sortList();

    List mMailList;
    std::unordered_map<int64_t, std::shared_ptr<MailVo>> mMailIndex;
    int64_t mUnReadNum = 0;
    int64_t mUnReceiveNum = 0;
    bool mHasCanDelete = false;
    bool mWasGetAllList = false;
    bool mWasInit = false;
};
