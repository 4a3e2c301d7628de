#pragma once

// The mailbox's vocabulary.
namespace MailConsts {

// A mail's state; WasGet: its attachments are taken.
namespace State {
inline constexpr int UnRead = 0;
inline constexpr int WasRead = 1;
inline constexpr int WasGet = 2;
} // namespace State

namespace ExtractResult {
inline constexpr int Success = 0;
inline constexpr int Fail = 1;
inline constexpr int Empty = 2;
} // namespace ExtractResult

// The sender id of a system mail.
inline constexpr const char* SYSTEM_SENDER_ID = "0";

} // namespace MailConsts
