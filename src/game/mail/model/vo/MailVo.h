#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PropsVo;
namespace pt {
class pt_mail;
class pt_mail_detail;
} // namespace pt

// One mail: its summary from the list, its content and attachments once its detail came.
class MailVo {
public:
    MailVo() = default;
    MailVo(const MailVo&) = delete;
    MailVo& operator=(const MailVo&) = delete;

    // The summary, the state included.
    void parseListInfo(const pt::pt_mail& record);
    // The detail: an unread mail becomes read; attachments highest colour first.
    void parseDetailInfo(const pt::pt_mail_detail& record);

    int64_t getId() const { return mId; }
    int getState() const { return mState; }
    void setState(int state) { mState = state; }
    int64_t getSendTime() const { return mSendTime; }
    bool getHasAttach() const { return mHasAttach; }
    const std::string& getTitle() const { return mTitle; }
    const std::string& getContent() const { return mContent; }
    const std::vector<std::shared_ptr<PropsVo>>& getAttachList() const { return mAttachList; }
    int64_t getExpireTime() const { return mExpireTime; }
    const std::string& getSendId() const { return mSendId; }
    const std::string& getSendName() const { return mSendName; }
    int getMoneyType() const { return mMoneyType; }
    int64_t getMoneyCount() const { return mMoneyCount; }
    bool getHasDetailInfo() const { return mHasDetailInfo; }

private:
    int64_t mId = 0;
    int mState = 0;
    int64_t mSendTime = 0;
    bool mHasAttach = false;
    std::string mTitle;
    std::string mContent;
    std::vector<std::shared_ptr<PropsVo>> mAttachList;
    int64_t mExpireTime = 0;
    std::string mSendId;
    std::string mSendName;
    int mMoneyType = 0;
    int64_t mMoneyCount = 0;
    bool mHasDetailInfo = false;
};
