/*
 * Loads the media module lazily. The first call of unavailable(), createPlayer() or
 * createDecoder() runs backend(), which loads the module once and makes the backend through the
 * module's exported factory. Every later call reuses that outcome, whether a backend or a failure.
 */
#include "platform/OnDemandMedia.h"

#include "platform/ModuleDirectories.h"

#include <QtDebug>

namespace {
using Factory = MediaBackend* (*)();
}

OnDemandMedia::OnDemandMedia(QStringList moduleDirectories)
    : m_moduleDirectories(std::move(moduleDirectories)) {}

// The module stays loaded: players it made may still be alive while this object goes.
OnDemandMedia::~OnDemandMedia() = default;

QString OnDemandMedia::moduleFileName() { return QStringLiteral(DVX_MODUL_HUDBY_SOUBOR); }

MediaBackend* OnDemandMedia::backend() const {
  // m_tried makes the first outcome final. A missing module is not searched for again, so it logs
  // one warning however often players are asked for.
  if (m_tried) return m_backend.get();
  m_tried = true;
  ModuleNotLoaded failure;
  if (auto factory = reinterpret_cast<Factory>(
          LoadModule(m_module, m_moduleDirectories, moduleFileName(), factoryName(), failure))) {
    m_backend.reset(factory());
    return m_backend.get();
  }
  m_unavailable = failure.reason;
  qWarning("The media module could not be loaded from %s: %s",
           qPrintable(failure.modules.join(QStringLiteral(", "))), qPrintable(failure.reason));
  return nullptr;
}

// Forces the load, so the answer comes from a real attempt; nothing when the module loaded.
std::optional<QString> OnDemandMedia::unavailable() const {
  backend();
  return m_unavailable;
}

// Null when the module could not be loaded; the caller learns why from unavailable().
std::unique_ptr<MediaPlayer> OnDemandMedia::createPlayer() {
  MediaBackend* b = backend();
  return b ? b->createPlayer() : nullptr;
}

std::unique_ptr<AudioDecoder> OnDemandMedia::createDecoder() {
  MediaBackend* b = backend();
  return b ? b->createDecoder() : nullptr;
}
