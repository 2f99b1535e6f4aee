/*
 * Encodes a whole sound in one go: configure LAME, encode, flush, then overwrite the start of the
 * output with the finished info tag. The order matters, because settings must precede
 * lame_init_params and the tag's totals are known only after the flush.
 */
#include "tools/bake/Mp3Encoder.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace bake {

namespace {

struct LameDeleter {
  void operator()(lame_global_flags* g) const { lame_close(g); }
};

}  // namespace

std::vector<uint8_t> encodeMp3(const std::vector<float>& samples, int kbps) {
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) throw BakeError("libmp3lame did not start");
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), kbps);
  lame_set_quality(lame.get(), 2);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw BakeError("libmp3lame rejected its settings");

  // LAME's float input expects samples within -1 to 1, so a clamped copy is encoded and the
  // caller's data stays as it was.
  std::vector<float> pcm = samples;
  for (float& s : pcm) s = std::clamp(s, -1.0f, 1.0f);
  // Room for the encoder's worst case plus the flush: 1000 samples reserve 1250 + 7200 + 16384 =
  // 24834 bytes.
  std::vector<uint8_t> out(pcm.size() * 5 / 4 + 7200 + 16384);
  // With one channel the right-hand buffer is not used, so the same pointer serves for both.
  int n = lame_encode_buffer_ieee_float(lame.get(), pcm.data(), pcm.data(),
                                        static_cast<int>(pcm.size()), out.data(),
                                        static_cast<int>(out.size()));
  if (n < 0) throw BakeError("libmp3lame failed to encode");
  // The flush writes behind the n bytes already produced and may use just the space left.
  int tail = lame_encode_flush(lame.get(), out.data() + n, static_cast<int>(out.size()) - n);
  if (tail < 0) throw BakeError("libmp3lame failed to flush");
  out.resize(static_cast<size_t>(n + tail));
  // The first frame was reserved for the info tag; fill it in now that the
  // totals are known.
  std::vector<uint8_t> tag(4096);
  size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
  if (tagSize > 0 && tagSize <= out.size()) std::copy_n(tag.begin(), tagSize, out.begin());
  return out;
}

}  // namespace bake
