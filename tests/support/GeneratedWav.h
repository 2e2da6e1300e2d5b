#pragma once

#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// Writes a 16-bit mono PCM WAV file of `ms` milliseconds at `rate` Hz: a 440 Hz tone at
// 0.9 of full scale wherever `zni(ms)` is true, silence elsewhere.
inline bool ZapsatWav(const QString& path, qint64 ms, const std::function<bool(qint64)>& zni,
                      int rate = 22050) {
  const auto frames = static_cast<std::uint32_t>(ms * rate / 1000);
  std::vector<std::int16_t> data(frames);
  for (std::uint32_t i = 0; i < frames; ++i)
    if (zni(static_cast<qint64>(i) * 1000 / rate))
      data[i] = static_cast<std::int16_t>(0.9 * 32767 * std::sin(2 * M_PI * 440.0 * i / rate));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  auto u32 = [&](std::uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = frames * 2;
  file.write("RIFF");
  u32(36 + bytes);
  file.write("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  file.write("data");
  u32(bytes);
  file.write(reinterpret_cast<const char*>(data.data()), bytes);
  return file.error() == QFileDevice::NoError;
}
