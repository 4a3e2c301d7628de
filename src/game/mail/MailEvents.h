#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/common/EventName.h"

class MailVo;

// The mail model's own events, raised on `MailManager`, by the numbers the mailbox gives them.
namespace MailEvents {
struct LocalEvent {
    // 1: after every page
    static constexpr EventName<> LIST_CHANGE{"LIST_CHANGE"};
    // 2: the mail id whose detail arrived
    static constexpr EventName<int64_t> MAIL_DETAIL_BACK{"MAIL_DETAIL_BACK"};
    // 3: the ids of a deletion reply, also none
    static constexpr EventName<std::vector<int64_t>> DELETE_MAIL_BACK{"DELETE_MAIL_BACK"};
    // 4: the mail added or refreshed
    static constexpr EventName<std::shared_ptr<MailVo>> NEW_MAIL{"NEW_MAIL"};
    // 5
    static constexpr EventName<> UNREAD_NUM_CHANGE{"UNREAD_NUM_CHANGE"};
    // 6
    static constexpr EventName<> UNRECEIVE_NUM_CHANGE{"UNRECEIVE_NUM_CHANGE"};
    // 7: the mail id whose attachments were taken
    static constexpr EventName<int64_t> EXTRACT_ATTACH_SUCCESS{"EXTRACT_ATTACH_SUCCESS"};
};
} // namespace MailEvents

// The mailbox's global events, raised by the mailbox tab and heard by `MailController`.
namespace Event {

inline constexpr EventName<> MAIL_GET_LIST_DATA{"MAIL_GET_LIST_DATA"};
inline constexpr EventName<int64_t> MAIL_GET_DETAIL_DATA{"MAIL_GET_DETAIL_DATA"};
// The mail ids; none stands for every mail.
inline constexpr EventName<std::vector<int64_t>> MAIL_EXTRACT{"MAIL_EXTRACT"};
inline constexpr EventName<std::vector<int64_t>> MAIL_DELETE{"MAIL_DELETE"};

} // namespace Event
