/*
 * Builds a track's envelope as a vector of peaks, one per 10 ms section. pridat dispatches each
 * decoded block by its sample format to a template that walks the block's frames in runs, one run
 * per section, and keeps the largest magnitude of all samples of all channels in that run. The
 * vector grows as later sections arrive. spicka takes the maximum over a time range, and
 * NakreslitObalku asks it once per pixel column to draw a bar centred on the middle line.
 */
#include "zkouska/ObalkaZvuku.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Magnitude 0 to 1 per sample format: unsigned 8-bit centred on 128, signed formats divided by
// their full scale, float clamped at 1.
template <typename T>
float velikost(T vzorek);
template <>
float velikost(std::uint8_t v) {
  return std::abs(int(v) - 128) / 128.0f;
}
template <>
float velikost(std::int16_t v) {
  return std::abs(int(v)) / 32768.0f;
}
template <>
float velikost(std::int32_t v) {
  return static_cast<float>(std::abs(double(v)) / 2147483648.0);
}
template <>
float velikost(float v) {
  return std::min(1.0f, std::abs(v));
}

template <typename T>
void pridatVzorky(std::vector<float>& useky, qint64 startMs, int rate, int channels,
                  const void* data, int frames) {
  const T* vzorky = static_cast<const T*>(data);
  constexpr qint64 usekUs = ObalkaZvuku::DelkaUsekuMs * 1000;
  // In whole microseconds, section by section: the frames of one 10 ms section form one run.
  const qint64 startUs = startMs * 1000;
  int i = 0;
  while (i < frames) {
    // With startMs 0 and rate 44100, frame 0 lies in section 0, and dalsi = ceil(10000 * 44100 /
    // 1e6) = 441, so frames 0 to 440 form the first run, and frame 441 (at 10000 µs) begins
    // section 1.
    const qint64 usek = (startUs + static_cast<qint64>(i) * 1000000 / rate) / usekUs;
    // The first frame of the next section: ceil(((usek + 1) * usekUs - startUs) * rate / 1e6).
    const qint64 dalsi = (((usek + 1) * usekUs - startUs) * rate + 999999) / 1000000;
    // At least one frame per run, so the loop always advances, and never past the block's end.
    const int konec = static_cast<int>(std::clamp<qint64>(dalsi, i + 1, frames));
    if (static_cast<std::size_t>(usek) >= useky.size()) useky.resize(usek + 1, 0.0f);
    // The existing peak is kept, so blocks that share a section combine; sections skipped when
    // resizing start at 0.
    float spicka = useky[usek];
    const T* v = vzorky + static_cast<qint64>(i) * channels;
    const T* po = vzorky + static_cast<qint64>(konec) * channels;
    for (; v < po; ++v) spicka = std::max(spicka, velikost(*v));
    useky[usek] = spicka;
    i = konec;
  }
}
}  // namespace

void ObalkaZvuku::pridat(qint64 startMs, int sampleRate, int channels, SampleFormat format,
                         const void* data, int frames) {
  if (sampleRate <= 0 || channels <= 0 || frames <= 0 || startMs < 0) return;
  switch (format) {
    case SampleFormat::UInt8:
      pridatVzorky<std::uint8_t>(m_useky, startMs, sampleRate, channels, data, frames);
      break;
    case SampleFormat::Int16:
      pridatVzorky<std::int16_t>(m_useky, startMs, sampleRate, channels, data, frames);
      break;
    case SampleFormat::Int32:
      pridatVzorky<std::int32_t>(m_useky, startMs, sampleRate, channels, data, frames);
      break;
    case SampleFormat::Float:
      pridatVzorky<float>(m_useky, startMs, sampleRate, channels, data, frames);
      break;
  }
  // The length grows with the sections covered until dokoncit sets the decoder's length; a length
  // of 0 or below leaves it unchanged.
  m_delka = std::max<qint64>(m_delka, static_cast<qint64>(m_useky.size()) * DelkaUsekuMs);
}

void ObalkaZvuku::dokoncit(qint64 delkaMs) {
  if (delkaMs > 0) m_delka = delkaMs;
}

float ObalkaZvuku::spicka(qint64 odMs, qint64 doMs) const {
  const auto od = static_cast<std::size_t>(std::max<qint64>(0, odMs / DelkaUsekuMs));
  // Start rounded down and end rounded up to sections: 15 to 31 ms reads sections 1, 2 and 3;
  // sections beyond the decoded ones count as 0.
  const auto po =
      static_cast<std::size_t>(std::max<qint64>(0, (doMs + DelkaUsekuMs - 1) / DelkaUsekuMs));
  float spicka = 0.0f;
  for (std::size_t i = od; i < std::min(po, m_useky.size()); ++i)
    spicka = std::max(spicka, m_useky[i]);
  return spicka;
}

QImage NakreslitObalku(const ObalkaZvuku& obalka, QSize velikost, const QColor& pozadi,
                       const QColor& barva) {
  QImage obraz(velikost, QImage::Format_RGB32);
  obraz.fill(pozadi);
  if (obalka.delkaMs() <= 0 || velikost.isEmpty()) return obraz;
  QPainter malir(&obraz);
  malir.setPen(barva);
  const int stred = velikost.height() / 2;
  for (int x = 0; x < velikost.width(); ++x) {
    // Column x covers [length*x/width, length*(x+1)/width) ms; a peak of 1 gives a half-height of
    // height/2 - 1, e.g. 29 px for a height of 60, so the bar stays inside the image.
    const qint64 od = obalka.delkaMs() * x / velikost.width();
    const qint64 po = obalka.delkaMs() * (x + 1) / velikost.width();
    const int pul =
        static_cast<int>(std::lround(obalka.spicka(od, po) * (velikost.height() / 2 - 1)));
    if (pul > 0) malir.drawLine(x, stred - pul, x, stred + pul);
  }
  return obraz;
}
