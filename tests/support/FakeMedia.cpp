/*
 * Carries out the fake player's commands against the manual clock and hands out fakes that the
 * backend keeps pointers to.
 */
#include "support/FakeMedia.h"

#include <algorithm>

void FakeMediaPlayer::play() {
  calls << QStringLiteral("play");
  // A second play is logged but keeps the old start time, so the position keeps running without a
  // jump.
  if (m_playing) return;
  m_playing = true;
  m_since = m_clock.now();
}

void FakeMediaPlayer::pause() {
  calls << QStringLiteral("pause");
  // The position is frozen before the flag is cleared, because position() uses the flag to decide
  // whether elapsed time counts.
  m_position = position();
  m_playing = false;
}

void FakeMediaPlayer::seek(qint64 positionMs) {
  calls << QStringLiteral("seek %1").arg(positionMs);
  // Before finishLoad the duration is 0, so every seek clamps to 0.
  m_position = std::clamp<qint64>(positionMs, 0, m_duration);
  m_since = m_clock.now();
}

qint64 FakeMediaPlayer::position() const {
  if (!m_playing) return m_position;
  // Example: a seek to 1500 at clock 1000 followed by 300 ms of playing gives 1800, capped at the
  // duration.
  return std::min(m_duration, m_position + (m_clock.now() - m_since));
}

void FakeMediaPlayer::finishLoad(qint64 durationMs) {
  m_duration = durationMs;
  if (onLoaded) onLoaded(durationMs);
}

std::unique_ptr<MediaPlayer> FakeMediaBackend::createPlayer() {
  auto p = std::make_unique<FakeMediaPlayer>(m_clock);
  // The backend only watches the player; the caller owns it.
  player = p.get();
  return p;
}

std::unique_ptr<AudioDecoder> FakeMediaBackend::createDecoder() {
  auto d = std::make_unique<FakeAudioDecoder>();
  decoder = d.get();
  return d;
}
