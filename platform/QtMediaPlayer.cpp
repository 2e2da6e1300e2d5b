/*
 * Wraps Qt Multimedia's QMediaPlayer and QAudioDecoder behind the program's MediaPlayer and
 * AudioDecoder callbacks, and makes the backend that hands them out. The player reports a load
 * once per load(), when the media status is LoadedMedia and a positive duration is known,
 * whichever of the two signals comes last. Positions pass on only after that report, and failures
 * reach onFailed at most once per load. The decoder hands each valid buffer in a known sample
 * format to onBlock and keeps the furthest block end as a fallback length.
 */
#include "platform/QtMediaPlayer.h"

#include <QAudioBuffer>
#include <QFileInfo>
#include <QUrl>

namespace {
// Resolves a relative path against the current folder, so both setSource calls get an absolute
// file URL whatever the working folder.
QUrl adresaSouboru(const QString& path) {
  return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

// Any other Qt format, Unknown included, yields nothing, and blockReady then drops the buffer.
std::optional<SampleFormat> formatVzorku(QAudioFormat::SampleFormat format) {
  switch (format) {
    case QAudioFormat::UInt8: return SampleFormat::UInt8;
    case QAudioFormat::Int16: return SampleFormat::Int16;
    case QAudioFormat::Int32: return SampleFormat::Int32;
    case QAudioFormat::Float: return SampleFormat::Float;
    default: return std::nullopt;
  }
}
}  // namespace

QtMediaPlayer::QtMediaPlayer() {
  m_player.setAudioOutput(&m_output);
  QObject::connect(&m_player, &QMediaPlayer::positionChanged, [this](qint64 pozice) {
    // Positions from before the load report are dropped, so a listener never gets a position for
    // media whose length it has not yet been told.
    if (m_loaded && onPosition) onPosition(pozice);
  });
  QObject::connect(&m_player, &QMediaPlayer::errorOccurred,
                   [this](QMediaPlayer::Error, const QString& text) { fail(text); });
  // Some formats tell their length only after they are loaded.
  auto nahlasitNacteni = [this] {
    // Either signal may arrive first, so this check is connected to both and passes only on the
    // later one, once per load and never after a failure.
    if (m_loaded || m_failed || m_player.duration() <= 0) return;
    if (m_player.mediaStatus() != QMediaPlayer::LoadedMedia) return;
    m_loaded = true;
    if (onLoaded) onLoaded(m_player.duration());
  };
  QObject::connect(&m_player, &QMediaPlayer::durationChanged, nahlasitNacteni);
  QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged,
                   [this, nahlasitNacteni](QMediaPlayer::MediaStatus stav) {
                     // EndOfMedia goes to onEnded without checking m_loaded; every other status
                     // may complete the load.
                     if (stav == QMediaPlayer::InvalidMedia)
                       fail(m_player.errorString());
                     else if (stav == QMediaPlayer::EndOfMedia && onEnded)
                       onEnded();
                     else
                       nahlasitNacteni();
                   });
}

void QtMediaPlayer::load(const QString& path) {
  // Both flags are cleared before the new source is set, so its signals can report a load and a
  // failure again.
  m_loaded = false;
  m_failed = false;
  m_player.setSource(adresaSouboru(path));
}

void QtMediaPlayer::fail(const QString& reason) {
  // The backend may report one failure through both the error and the media status.
  if (m_failed) return;
  m_failed = true;
  if (onFailed) onFailed(reason.isEmpty() ? m_player.errorString() : reason);
}

QtAudioDecoder::QtAudioDecoder() {
  QObject::connect(&m_decoder, &QAudioDecoder::bufferReady, [this] { blockReady(); });
  QObject::connect(&m_decoder, &QAudioDecoder::finished, [this] {
    // The decoder's own duration when it knows one, else the furthest block end seen: a last block
    // starting at 9 000 000 µs and lasting 500 000 µs gives 9500 ms.
    if (onFinished) onFinished(m_decoder.duration() > 0 ? m_decoder.duration() : m_end);
  });
  QObject::connect(&m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [this] {
    m_decoder.stop();
    if (onFailed) onFailed(m_decoder.errorString());
  });
}

void QtAudioDecoder::decode(const QString& path) {
  // Cleared so the previous track's end cannot stand in for this one's length.
  m_end = 0;
  m_decoder.setSource(adresaSouboru(path));
  m_decoder.start();
}

void QtAudioDecoder::blockReady() {
  const QAudioBuffer blok = m_decoder.read();
  const QAudioFormat format = blok.format();
  const auto vzorky = formatVzorku(format.sampleFormat());
  if (!blok.isValid() || !vzorky) return;
  // Qt times buffers in microseconds; dividing truncates, so 1 234 567 µs starts at 1234 ms.
  const qint64 startMs = blok.startTime() / 1000;
  m_end = std::max(m_end, (blok.startTime() + blok.duration()) / 1000);
  // The data pointer points into the local buffer, so it is valid only during this call; onBlock
  // must copy what it keeps.
  if (onBlock)
    onBlock(startMs, format.sampleRate(), format.channelCount(), *vzorky, blok.constData<char>(),
            static_cast<int>(blok.frameCount()));
}

std::unique_ptr<MediaPlayer> QtMediaBackend::createPlayer() {
  return std::make_unique<QtMediaPlayer>();
}

std::unique_ptr<AudioDecoder> QtMediaBackend::createDecoder() {
  return std::make_unique<QtAudioDecoder>();
}
