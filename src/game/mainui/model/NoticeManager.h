/*
 * Holds one switch that is on from the start and reports each flip to its listeners,
 * NoticeController among them.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// Whether broadcast notices are shown.
class NoticeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "NoticeManager";
    struct LocalEvent {
        static constexpr int64_t SHOW_STATE_CHANGE = 0;
    };
    explicit NoticeManager(AppContext& ctx) : Model(ctx) {}

    void setIsShowNotice(bool value) {
        // Setting the current value again sends nothing. On a change the field is written first,
        // so listeners read the new state.
        if (value != mShowNotice) {
            mShowNotice = value;
            dispatchEvent(LocalEvent::SHOW_STATE_CHANGE);
        }
    }
    bool getIsShowNotice() const { return mShowNotice; }

private:
    bool mShowNotice = true;
};
