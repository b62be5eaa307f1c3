/*
 * Encodes interleaved float samples as an Ogg Vorbis stream in memory with libvorbis in VBR mode.
 * The three header packets are flushed onto pages of their own first. The samples then go into the
 * encoder in chunks of 4096 frames, split per channel, and each chunk is drained into packets and
 * pages. Writing zero frames ends the input, and a last flush emits the closing page. Every
 * libvorbis and libogg state is cleared before returning.
 */
#include "tools/ogg_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int channels,
                                     int sampleRate, int serial, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  // Only the info is set up at this point, so clearing it alone is enough before the throw.
  if (vorbis_encode_init_vbr(&vi, channels, sampleRate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("Vorbis encoder refuses the format");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  std::vector<uint8_t> out;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComment);
  ogg_stream_packetin(&os, &headerCode);
  ogg_page page;
  // The audio starts on a fresh page, as decoders expect.
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

  // Pulls every finished block out as packets and every full page out as bytes. It runs after each
  // chunk, so pages are emitted while samples are still being added.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) AppendPage(out, page);
      }
    }
  };
  constexpr size_t kChunk = 4096;  // frames
  // A sample left over after whole frames is dropped: 7 samples with 2 channels give 3 frames.
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  for (size_t pos = 0; pos < frames; pos += kChunk) {
    const size_t n = std::min(kChunk, frames - pos);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i)
      for (int ch = 0; ch < channels; ++ch)
        buffer[ch][i] = samples[(pos + i) * static_cast<size_t>(channels) + static_cast<size_t>(ch)];
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  // Zero frames marks the end of the input, so the encoder releases its last blocks and the final
  // packet carries end-of-stream; the drain after it collects them.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}
