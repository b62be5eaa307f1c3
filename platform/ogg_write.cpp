/*
 * Encodes interleaved 16-bit samples into an Ogg Vorbis file at a fixed VBR quality. The three
 * header packets are flushed to their own pages first. Audio then goes in chunks of up to 1024
 * frames, and each completed block is paged out as it comes. A zero-length write ends the stream.
 * Write failures collect in one flag so that the teardown always runs.
 */
#include "platform/ogg_write.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>

namespace platform_detail {

bool WriteOggFile(const std::string& utf8Path, const std::vector<int16_t>& samples, int channels,
                  int rate) {
  // Arguments are checked before fopen, so bad arguments create no file.
  if (channels < 1 || channels > 2 || rate <= 0) return false;
  FILE* out = std::fopen(utf8Path.c_str(), "wb");
  if (!out) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // The quality 0.4 is on libvorbis's scale of -0.1 to 1. On failure the file has already been
  // opened with "wb", so it is left empty.
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(out);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 12345);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  bool ok = true;
  // Once ok is false, the short-circuit skips every later write.
  auto writePage = [&](const ogg_page& p) {
    ok = ok && std::fwrite(p.header, 1, p.header_len, out) == static_cast<size_t>(p.header_len) &&
         std::fwrite(p.body, 1, p.body_len, out) == static_cast<size_t>(p.body_len);
  };
  while (ogg_stream_flush(&os, &page) != 0) writePage(page);

  // This is integer division, so a stray trailing sample is dropped. For example, 2049 stereo
  // samples give 1024 frames.
  const long frames = static_cast<long>(samples.size() / channels);
  const long chunk = 1024;
  long done = 0;
  bool eos = false;
  while (!eos) {
    // For 2500 frames, the chunks are 1024, 1024 and 452, then n is 0, which signals the end.
    long n = std::min(chunk, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
          buffer[c][i] = samples[(done + i) * channels + c] / 32768.0f;
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    } else {
      // The zero-length write tells the encoder that input is over, so the blocks it then emits
      // end with the end-of-stream page.
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        // Paging stops at the end-of-stream page.
        while (!eos && ogg_stream_pageout(&os, &page) != 0) {
          writePage(page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    // If no page carried end-of-stream yet, the flush forces out whatever remains.
    if (n <= 0 && !eos) {
      // Everything is in; a final flush ends the stream.
      while (ogg_stream_flush(&os, &page) != 0) writePage(page);
      eos = true;
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // A failed fclose also makes the result false.
  return std::fclose(out) == 0 && ok;
}

}  // namespace platform_detail
