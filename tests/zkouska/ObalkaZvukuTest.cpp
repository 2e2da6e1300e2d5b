/*
 * Checks the sound envelope. Sample blocks, each given with its start time, rate, channel count
 * and sample format, are reduced to peak levels on a 0..1 scale; these can be read for any time
 * span and drawn into an image. A generated tone, silence, tone track, fed in decoder-sized blocks
 * and finished with its length, serves the peak and drawing tests. A third test feeds one block of
 * each sample format.
 */
#include "zkouska/ObalkaZvuku.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// 3 s of 8 kHz stereo: a 440 Hz tone at 0..1 s and at 2..3 s, silence between, delivered
// in blocks of 1000 frames as a decoder would.
ObalkaZvuku TonSPauzou() {
  ObalkaZvuku obalka;
  constexpr int rate = 8000;
  std::vector<std::int16_t> vzorky(2 * 3 * rate);
  for (int i = 0; i < 3 * rate; ++i) {
    const bool zni = i < rate || i >= 2 * rate;
    // The left channel peaks at 30000, about 0.92 of full scale, and the right carries half of it;
    // the expected peaks follow the louder channel.
    const auto v = static_cast<std::int16_t>(zni ? 30000 * std::sin(2 * M_PI * 440 * i / rate) : 0);
    vzorky[2 * i] = v;
    vzorky[2 * i + 1] = static_cast<std::int16_t>(v / 2);
  }
  for (int f = 0; f < 3 * rate; f += 1000)
    obalka.pridat(f * 1000LL / rate, rate, 2, SampleFormat::Int16, vzorky.data() + 2 * f, 1000);
  obalka.dokoncit(3000);
  return obalka;
}

TEST(ObalkaZvuku, SpickyUsekuNaSvychMistech) {
  const ObalkaZvuku obalka = TonSPauzou();
  EXPECT_EQ(obalka.delkaMs(), 3000);
  EXPECT_NEAR(obalka.spicka(0, 1000), 30000.0 / 32768, 0.01);
  EXPECT_EQ(obalka.spicka(1000, 2000), 0.0f);
  // A 10 ms window holds 80 frames, more than four periods of the 440 Hz tone, so its peak lies
  // near the crest. The wider tolerance covers samples that miss the crest.
  EXPECT_NEAR(obalka.spicka(2500, 2510), 30000.0 / 32768, 0.05);
}

TEST(ObalkaZvuku, ObrazMaObalkuTamKdeZniTon) {
  // With 41 rows, row 20 is the middle line used below. Tone columns must fill at least 35 rows,
  // and silent columns none.
  const QImage obraz = NakreslitObalku(TonSPauzou(), QSize(300, 41), Qt::white, Qt::black);
  // Each column is 10 ms: tone in columns 0..99 and 200..299, silence in 100..199.
  auto vyska = [&](int x) {
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y) n += obraz.pixelColor(x, y) == Qt::black;
    return n;
  };
  for (int x : {0, 50, 99, 200, 250, 299}) EXPECT_GE(vyska(x), 35) << "column " << x;
  for (int x : {100, 150, 199}) EXPECT_EQ(vyska(x), 0) << "column " << x;
  // Bars stand around the middle line.
  EXPECT_EQ(obraz.pixelColor(50, 20), QColor(Qt::black));
  EXPECT_EQ(obraz.pixelColor(50, 0), QColor(Qt::white));
}

TEST(ObalkaZvuku, VsechnyFormatyVzorku) {
  // UInt8 is centred on 128, so 255 and 0 are the extremes and give a peak near 1.0. The Int32
  // value is -2^30, half of full scale. The float -2.0 is beyond the range and is expected to read
  // as exactly 1.0. The float block is one stereo frame of two samples.
  const std::uint8_t u8[] = {128, 255, 0, 128};
  const std::int32_t i32[] = {0, -1073741824};
  const float f[] = {0.25f, -2.0f};
  ObalkaZvuku a, b, c;
  a.pridat(0, 1000, 1, SampleFormat::UInt8, u8, 4);
  b.pridat(0, 1000, 1, SampleFormat::Int32, i32, 2);
  c.pridat(0, 1000, 2, SampleFormat::Float, f, 1);
  EXPECT_NEAR(a.spicka(0, 10), 1.0, 0.01);
  EXPECT_NEAR(b.spicka(0, 10), 0.5, 0.001);
  EXPECT_EQ(c.spicka(0, 10), 1.0f);
}

}  // namespace
