#include "tools/bake/Loudness.h"

#include "tools/bake/Synth.h"

#include <algorithm>
#include <cmath>

namespace bake {

double loudestWindowDb(const std::vector<float>& samples) {
  if (samples.empty()) return -200;
  size_t window = std::min(samples.size(), static_cast<size_t>(kSampleRate * 0.4));
  double sum = 0, best = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += double(samples[i]) * samples[i];
    if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  double rms = std::sqrt(std::max(best, 0.0) / double(window));
  return rms > 0 ? 20 * std::log10(rms) : -200;
}

void normaliseLoudness(std::vector<float>& samples, double targetDb) {
  double level = loudestWindowDb(samples);
  if (level <= -120) return;
  double gain = std::pow(10.0, (targetDb - level) / 20.0);
  constexpr double knee = 0.75, room = 1.0 - knee - 0.02;
  for (float& s : samples) {
    double x = s * gain, m = std::abs(x);
    if (m > knee) m = knee + room * std::tanh((m - knee) / room);
    s = static_cast<float>(std::copysign(m, x));
  }
}

}  // namespace bake
