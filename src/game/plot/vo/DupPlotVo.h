#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One dungeon plot: a row of `dup_plot` under its plot id.
class DupPlotVo : public BaseVo {
public:
    // The presentation kinds of `plot_type`: 4 is an image prompt.
    static constexpr int64_t kImagePrompt = 4;

    DupPlotVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    // The display time in milliseconds.
    int64_t getDurationTime() const { return getInt("time"); }
    int64_t getPlotType() const { return getInt("plot_type"); }
    // The lines: each a list of 1, speaker, text (language id) or 2, image path; a row without
    // lines holds the single element 0.
    cfg::View getDialogue() const { return row().getTable("dialogue"); }
    std::string_view getAudioId() const { return getString("audio_id"); }
    int64_t getAnimation() const { return getInt("animation"); }
    int64_t getModelId() const { return getInt("model_id"); }
    int64_t getBodyScale() const { return getInt("body_scale"); }
    // The row that follows, 0 for none.
    int64_t getNextId() const { return getInt("next_id"); }

private:
    int64_t mId;
};
