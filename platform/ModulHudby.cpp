// The media module: the only part of the program that links Qt Multimedia (and, through
// it, the sound server's client and the media backend). OnDemandMedia loads it when the
// rehearsal window opens.
#include "platform/QtMediaPlayer.h"

extern "C" Q_DECL_EXPORT MediaBackend* dvx_vytvoritHudbu() { return new QtMediaBackend(); }
