#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// An audio player behind our own interface; the show clock of the rehearsal follows it.
// Everything is asynchronous: load() ends in loaded() or failed(), and while it plays the
// player reports its position now and then (every 50 to 100 ms, say), not on every frame.
class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  virtual void load(const QString& path) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void seek(qint64 positionMs) = 0;

 signals:
  void loaded(qint64 durationMs);
  void positionReported(qint64 positionMs);
  // The file cannot be played; `reason` is the media backend's own.
  void failed(const QString& reason);
  void ended();
};

// The sample formats a decoder hands out, interleaved by channel.
enum class SampleFormat { UInt8, Int16, Int32, Float };

// Decodes a whole audio file as fast as it can, for the waveform.
class AudioDecoder : public QObject {
  Q_OBJECT
 public:
  virtual void decode(const QString& path) = 0;

 signals:
  // One block of `frames` frames of `channels` samples each, starting `startMs` into the
  // track. The data is valid only during the signal.
  void block(qint64 startMs, int sampleRate, int channels, SampleFormat format, const void* data,
             int frames);
  void finished(qint64 durationMs);
  void failed(const QString& reason);
};

// Where players and decoders come from: the system's media stack, or a test's fakes.
// When the media stack cannot be loaded at all, unavailable() says why and nothing is made.
class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  virtual std::optional<QString> unavailable() const = 0;
  virtual std::unique_ptr<MediaPlayer> createPlayer() = 0;
  virtual std::unique_ptr<AudioDecoder> createDecoder() = 0;
};
