#pragma once

class XunfeiUtil;

// The entry of the phone bridges: the account SDK, the device information, the speech
// recogniser and the voice-file storage. The platform's host bridge and the voice state
// holder are the folder's state, made with the context.
class Sdk {
public:
    // Initialises the account bridge, the device bridge, the recogniser and the storage, in
    // this order; start-up runs it once, before `Game` is set up.
    static void init();
    // The one voice state holder.
    static XunfeiUtil& xunfeiUtil();
};
