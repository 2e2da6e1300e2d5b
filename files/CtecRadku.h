#pragma once

#include "files/FormatCsv.h"
#include "platform/FileSystem.h"

#include <QByteArrayView>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The lines of a file read in blocks. A line ends at CR LF, a lone CR or a lone LF: tables
// come from every system. Only the block and the line being read are held.
class CtecRadku {
 public:
  static constexpr qint64 kBlok = 64 * 1024;

  enum class Stav { Radek, Konec, Chyba, PrilisVelky };

  // A small file gets a block of its own size, a large one blocks of 64 KiB.
  explicit CtecRadku(FileReader& soubor)
      : m_soubor(soubor),
        m_data(static_cast<size_t>(
                   soubor.size() < 0 ? kBlok : std::clamp<qint64>(soubor.size() + 1, 256, kBlok)) +
               kPresah) {}

  // The next line, valid until the next call.
  Stav dalsi(QByteArrayView& radek) {
    for (;;) {
      if (m_poCR && m_zacatek < m_konecDat) {
        if (m_data[m_zacatek] == '\n') ++m_zacatek;
        m_poCR = false;
      }
      if (!m_poCR) {
        const char* zacatek = m_data.data() + m_zacatek;
        const char* konec = m_data.data() + m_konecDat;
        const char* p = zacatek + m_prohledano;
        if (m_prohledano == 0) m_vysokeBity = 0;
        p = KonecRadku(p, konec);
        if (p < konec || (m_konecSouboru && p > zacatek)) {
          radek = QByteArrayView(zacatek, p - zacatek);
#if !defined(__SSE2__)
          m_radek = radek;
#endif
          m_poCR = p < konec && *p == '\r';
          m_zacatek = (p - m_data.data()) + (p < konec ? 1 : 0);
          m_prohledano = 0;
          ++m_cislo;
          return Stav::Radek;
        }
        if (m_konecSouboru) return Stav::Konec;
        m_prohledano = p - zacatek;
      } else if (m_konecSouboru) {
        m_poCR = false;  // the file ended right after a CR
        continue;
      }
      if (const Stav stav = doplnit(); stav != Stav::Radek) return stav;
    }
  }

  int cislo() const { return m_cislo; }
  // Whether the last line has only ASCII bytes, seen while its end was looked for.
  bool jenAscii() const {
#if defined(__SSE2__)
    return m_vysokeBity == 0;
#else
    return JenAscii(m_radek);
#endif
  }
  const FileError& chyba() const { return m_chyba; }

 private:
  // The block is followed by this many bytes that are never data, so that sixteen bytes can
  // be read from anywhere in the data.
  static constexpr size_t kPresah = 16;
  size_t kapacita() const { return m_data.size() - kPresah; }

  // The first CR or LF from `p`, or `konec`.
  const char* KonecRadku(const char* p, const char* konec) {
#if defined(__SSE2__)
    // Both ends at once, sixteen bytes at a time, and the bytes' high bits with them; what
    // lies past `konec` is no data.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; p < konec; p += 16) {
      const __m128i bajty = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const unsigned konce = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bajty, lf), _mm_cmpeq_epi8(bajty, cr))));
      const char* const konecRadku =
          konce ? std::min(p + std::countr_zero(konce), konec) : std::min(p + 16, konec);
      m_vysokeBity |= static_cast<unsigned>(_mm_movemask_epi8(bajty)) &
                      ((1u << static_cast<unsigned>(konecRadku - p)) - 1);
      if (konce) return konecRadku;
    }
    return konec;
#else
    // Two library searches are many times quicker than one loop testing both ends.
    if (const void* lf = std::memchr(p, '\n', konec - p)) konec = static_cast<const char*>(lf);
    if (const void* cr = std::memchr(p, '\r', konec - p)) konec = static_cast<const char*>(cr);
    return konec;
#endif
  }

  // Moves the unread rest to the front and reads the next block behind it.
  Stav doplnit() {
    const size_t zbytek = m_konecDat - m_zacatek;
    std::memmove(m_data.data(), m_data.data() + m_zacatek, zbytek);
    m_zacatek = 0;
    m_konecDat = zbytek;
    if (kapacita() - zbytek < kapacita() / 2) m_data.resize(kapacita() * 2 + kPresah);
    const qint64 precteno =
        m_soubor.read(m_data.data() + zbytek, static_cast<qint64>(kapacita() - zbytek), m_chyba);
    if (precteno < 0) return Stav::Chyba;
    m_konecDat += static_cast<size_t>(precteno);
    m_celkem += precteno;
    if (precteno == 0) m_konecSouboru = true;
    // The size was checked before reading; this holds for a file that grows meanwhile,
    // and for a device that never ends.
    if (m_celkem > NejvetsiSouborCsv) return Stav::PrilisVelky;
    return Stav::Radek;
  }

#if !defined(__SSE2__)
  // Eight bytes at a time; the last eight are read as one word, over bytes already seen.
  static bool JenAscii(QByteArrayView radek) {
    const char* p = radek.data();
    const size_t delka = static_cast<size_t>(radek.size());
    const auto slovo = [p](size_t i) {
      quint64 bajty;
      std::memcpy(&bajty, p + i, 8);
      return bajty;
    };
    quint64 vse = 0;
    if (delka >= 8) {
      for (size_t i = 0; i + 8 <= delka; i += 8) vse |= slovo(i);
      vse |= slovo(delka - 8);
    } else {
      for (size_t i = 0; i < delka; ++i) vse |= static_cast<unsigned char>(p[i]);
    }
    return (vse & 0x8080808080808080ULL) == 0;
  }
#endif

  FileReader& m_soubor;
  std::vector<char> m_data;
  size_t m_zacatek = 0;
  size_t m_konecDat = 0;
  size_t m_prohledano = 0;  // bytes of the current line already searched for its end
  bool m_poCR = false;
#if defined(__SSE2__)
  unsigned m_vysokeBity = 0;  // of the bytes of the line searched so far
#else
  QByteArrayView m_radek;
#endif
  bool m_konecSouboru = false;
  qint64 m_celkem = 0;
  int m_cislo = 0;
  FileError m_chyba;
};
