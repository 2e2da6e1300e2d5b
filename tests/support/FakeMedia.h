#pragma once

#include "platform/MediaPlayer.h"
#include "platform/MonotonicClock.h"

#include <QStringList>

// A monotonic clock the test moves by hand.
class ManualClock : public MonotonicClock {
 public:
  qint64 now() const override { return time; }
  void advance(qint64 ms) { time += ms; }
  qint64 time = 1000;
};

// A player whose music plays on a ManualClock: while playing, its position runs with the
// clock. It reports its position only when the test calls report(); load() waits for
// finishLoad() or fail(). Every command is logged ("play", "pause", "seek 1500").
class FakeMediaPlayer : public MediaPlayer {
 public:
  explicit FakeMediaPlayer(const ManualClock& clock) : m_clock(clock) {}

  void load(const QString& path) override { loads << path; }
  void play() override;
  void pause() override;
  void seek(qint64 positionMs) override;

  qint64 position() const;
  bool playing() const { return m_playing; }
  void report() { reportAt(position()); }
  void reportAt(qint64 ms) {
    if (onPosition) onPosition(ms);
  }
  void finishLoad(qint64 durationMs);
  void fail(const QString& reason) {
    if (onFailed) onFailed(reason);
  }

  QStringList loads;
  QStringList calls;

 private:
  const ManualClock& m_clock;
  qint64 m_duration = 0;
  qint64 m_position = 0;  // at m_since while playing
  qint64 m_since = 0;
  bool m_playing = false;
};

// A decoder that delivers what the test gives it.
class FakeAudioDecoder : public AudioDecoder {
 public:
  void decode(const QString& path) override { paths << path; }
  void deliver(qint64 startMs, int rate, int channels, SampleFormat format, const void* data,
               int frames) {
    if (onBlock) onBlock(startMs, rate, channels, format, data, frames);
  }
  void finish(qint64 durationMs) {
    if (onFinished) onFinished(durationMs);
  }
  void fail(const QString& reason) {
    if (onFailed) onFailed(reason);
  }
  QStringList paths;
};

// Makes fake players and decoders and keeps a pointer to the last of each.
class FakeMediaBackend : public MediaBackend {
 public:
  explicit FakeMediaBackend(const ManualClock& clock) : m_clock(clock) {}
  std::optional<QString> unavailable() const override { return missing; }
  std::unique_ptr<MediaPlayer> createPlayer() override;
  std::unique_ptr<AudioDecoder> createDecoder() override;

  FakeMediaPlayer* player = nullptr;
  FakeAudioDecoder* decoder = nullptr;
  std::optional<QString> missing;

 private:
  const ManualClock& m_clock;
};
