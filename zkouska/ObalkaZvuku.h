#pragma once

#include "platform/MediaPlayer.h"

#include <QColor>
#include <QImage>

#include <vector>

// The envelope of a track for its waveform: the peak of every 10 ms, 0 to 1, over all
// channels. Filled block by block as a decoder delivers the samples.
class ObalkaZvuku {
 public:
  static constexpr qint64 DelkaUsekuMs = 10;

  void pridat(qint64 startMs, int sampleRate, int channels, SampleFormat format, const void* data,
              int frames);
  void dokoncit(qint64 delkaMs);

  qint64 delkaMs() const { return m_delka; }
  // The highest peak between the two times; 0 where nothing was decoded.
  float spicka(qint64 odMs, qint64 doMs) const;

 private:
  std::vector<float> m_useky;
  qint64 m_delka = 0;
};

// The waveform of the whole track in `velikost`: for every column of pixels a bar of the
// column's peak around the middle line, in `barva` on `pozadi`.
QImage NakreslitObalku(const ObalkaZvuku& obalka, QSize velikost, const QColor& pozadi,
                       const QColor& barva);
