#include "engine/audio/PcmToOgg.h"

#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// The encoder's state, released in reverse order of its making.
class VorbisEncoder {
public:
    bool open(double quality) {
        vorbis_info_init(&mInfo);
        mInfoMade = true;
        if (vorbis_encode_init_vbr(&mInfo, 1, kPcmSampleRate, static_cast<float>(quality)) != 0) {
            return false;
        }
        vorbis_comment_init(&mComment);
        mCommentMade = true;
        if (vorbis_analysis_init(&mDsp, &mInfo) != 0) {
            return false;
        }
        mDspMade = true;
        if (vorbis_block_init(&mDsp, &mBlock) != 0) {
            return false;
        }
        mBlockMade = true;
        // A fixed serial: one stream per file, and the same input gives the same file.
        ogg_stream_init(&mStream, 0x566f6963);
        mStreamMade = true;
        return true;
    }

    ~VorbisEncoder() {
        if (mStreamMade) {
            ogg_stream_clear(&mStream);
        }
        if (mBlockMade) {
            vorbis_block_clear(&mBlock);
        }
        if (mDspMade) {
            vorbis_dsp_clear(&mDsp);
        }
        if (mCommentMade) {
            vorbis_comment_clear(&mComment);
        }
        if (mInfoMade) {
            vorbis_info_clear(&mInfo);
        }
    }

    bool writeHeaders(std::ofstream& out) {
        ogg_packet id, comment, code;
        if (vorbis_analysis_headerout(&mDsp, &mComment, &id, &comment, &code) != 0) {
            return false;
        }
        ogg_stream_packetin(&mStream, &id);
        ogg_stream_packetin(&mStream, &comment);
        ogg_stream_packetin(&mStream, &code);
        // The audio starts on a page of its own.
        ogg_page page;
        while (ogg_stream_flush(&mStream, &page) != 0) {
            writePage(out, page);
        }
        return static_cast<bool>(out);
    }

    void feed(const int16_t* samples, int count, std::ofstream& out) {
        float** buffer = vorbis_analysis_buffer(&mDsp, count);
        for (int i = 0; i < count; ++i) {
            buffer[0][i] = static_cast<float>(samples[i]) / 32768.0f;
        }
        vorbis_analysis_wrote(&mDsp, count);
        drain(out);
    }

    void finish(std::ofstream& out) {
        vorbis_analysis_wrote(&mDsp, 0);
        drain(out);
        ogg_page page;
        while (ogg_stream_flush(&mStream, &page) != 0) {
            writePage(out, page);
        }
    }

private:
    void drain(std::ofstream& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&mDsp, &mBlock) == 1) {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            while (vorbis_bitrate_flushpacket(&mDsp, &packet) == 1) {
                ogg_stream_packetin(&mStream, &packet);
                while (ogg_stream_pageout(&mStream, &page) != 0) {
                    writePage(out, page);
                }
            }
        }
    }

    static void writePage(std::ofstream& out, const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info mInfo{};
    vorbis_comment mComment{};
    vorbis_dsp_state mDsp{};
    vorbis_block mBlock{};
    ogg_stream_state mStream{};
    bool mInfoMade = false;
    bool mCommentMade = false;
    bool mDspMade = false;
    bool mBlockMade = false;
    bool mStreamMade = false;
};

std::vector<int16_t> readSamples(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto lo = static_cast<uint8_t>(bytes[2 * i]);
        const auto hi = static_cast<uint8_t>(bytes[2 * i + 1]);
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    }
    return samples;
}

} // namespace

bool pcmToOgg(const std::string& pcmPath, const std::string& oggPath, int samplesPerBlock, double quality) {
    if (samplesPerBlock <= 0 || !(quality >= -0.1 && quality <= 1.0) || oggPath.empty()) {
        return false;
    }
    bool readable = false;
    const std::vector<int16_t> samples = readSamples(pcmPath, readable);
    if (!readable || samples.empty()) {
        return false;
    }
    const std::string part = oggPath + ".part";
    std::error_code ec;
    bool ok = false;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        VorbisEncoder enc;
        if (out && enc.open(quality) && enc.writeHeaders(out)) {
            for (size_t at = 0; at < samples.size(); at += static_cast<size_t>(samplesPerBlock)) {
                const size_t n = std::min(samples.size() - at, static_cast<size_t>(samplesPerBlock));
                enc.feed(samples.data() + at, static_cast<int>(n), out);
            }
            enc.finish(out);
            out.flush();
            ok = static_cast<bool>(out);
        }
    }
    if (ok) {
        std::filesystem::rename(part, oggPath, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(part, ec);
    }
    return ok;
}

} // namespace engine
