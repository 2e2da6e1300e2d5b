#pragma once

#include "platform/MediaPlayer.h"

#include <QLibrary>
#include <QStringList>

// The system's media players, with Qt Multimedia and the media backend loaded from the
// media module only when the first player or decoder is asked for (when the rehearsal
// window opens): loading them costs the program's start-up most of a second.
class OnDemandMedia : public MediaBackend {
 public:
  explicit OnDemandMedia(QStringList moduleDirectories);
  ~OnDemandMedia() override;

  std::optional<QString> unavailable() const override;
  std::unique_ptr<MediaPlayer> createPlayer() override;
  std::unique_ptr<AudioDecoder> createDecoder() override;

  static QString moduleFileName();
  static const char* factoryName() { return "dvx_vytvoritHudbu"; }

 private:
  MediaBackend* backend() const;

  QStringList m_moduleDirectories;
  mutable QLibrary m_module;
  mutable std::unique_ptr<MediaBackend> m_backend;
  mutable std::optional<QString> m_unavailable;
  mutable bool m_tried = false;
};
