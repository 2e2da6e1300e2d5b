#pragma once

#include "platform/MediaPlayer.h"

#include <QAudioDecoder>
#include <QAudioOutput>
#include <QMediaPlayer>

// The system's media player (Qt Multimedia over the media backend). Without a sound
// device the backend still plays, silently, and the position runs on.
class QtMediaPlayer : public MediaPlayer {
 public:
  QtMediaPlayer();
  void load(const QString& path) override;
  void play() override { m_player.play(); }
  void pause() override { m_player.pause(); }
  void seek(qint64 positionMs) override { m_player.setPosition(positionMs); }
  // The backend's own position now, asked for outside the coarse reports (a benchmark
  // compares the shown clock with it).
  qint64 position() const { return m_player.position(); }

 private:
  void fail(const QString& reason);

  QMediaPlayer m_player;
  QAudioOutput m_output;
  bool m_loaded = false;
  bool m_failed = false;
};

// The system's audio decoder, for a track's waveform.
class QtAudioDecoder : public AudioDecoder {
 public:
  QtAudioDecoder();
  void decode(const QString& path) override;

 private:
  void blockReady();

  QAudioDecoder m_decoder;
  qint64 m_end = 0;
};

// Players and decoders of Qt Multimedia.
class QtMediaBackend : public MediaBackend {
 public:
  std::optional<QString> unavailable() const override { return std::nullopt; }
  std::unique_ptr<MediaPlayer> createPlayer() override;
  std::unique_ptr<AudioDecoder> createDecoder() override;
};
