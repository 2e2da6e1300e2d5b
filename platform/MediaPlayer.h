#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// An audio player behind our own interface; the show clock of the rehearsal follows it.
// Everything is asynchronous: load() ends in onLoaded or onFailed, and while it plays the
// player reports its position now and then (every 50 to 100 ms, say), not on every frame.
// The events are plain callbacks, not signals: the player comes from a module loaded at
// run time, which carries its own copy of this class.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  virtual void load(const QString& path) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void seek(qint64 positionMs) = 0;

  std::function<void(qint64 durationMs)> onLoaded;
  std::function<void(qint64 positionMs)> onPosition;
  // The file cannot be played; the reason is the media backend's own.
  std::function<void(const QString& reason)> onFailed;
  std::function<void()> onEnded;
};

// The sample formats a decoder hands out, interleaved by channel.
enum class SampleFormat { UInt8, Int16, Int32, Float };

// Decodes a whole audio file as fast as it can, for the waveform.
class AudioDecoder {
 public:
  virtual ~AudioDecoder() = default;
  virtual void decode(const QString& path) = 0;

  // One block of `frames` frames of `channels` samples each, starting `startMs` into the
  // track; the data is valid only during the call.
  std::function<void(qint64 startMs, int sampleRate, int channels, SampleFormat format,
                     const void* data, int frames)>
      onBlock;
  std::function<void(qint64 durationMs)> onFinished;
  std::function<void(const QString& reason)> onFailed;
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
