#pragma once

#include <QString>

#include <optional>

// Times of the rehearsal in milliseconds of show time. A firing time is a multiple of the
// device's step of 0.05 s between 00:00:00 and 99:59:95.
inline constexpr qint64 KrokCasuMs = 50;
inline constexpr qint64 NejvetsiCasMs = 99 * 60000 + 59 * 1000 + 950;

// The firing time "mmssdd" in milliseconds; nothing for "------" or an invalid text.
std::optional<qint64> CasOdpaluMs(const QString& cas);

// `ms` rounded to the nearest 0.05 s, halves away from zero (a tap's rounding).
qint64 ZaokrouhlitNaKrok(qint64 ms);

// The firing time "mmssdd" of `ms` rounded to 0.05 s; nothing outside 00:00:00..99:59:95.
std::optional<QString> CasOdpaluZMs(qint64 ms);

// "mm:ss:dd", hundredths cut off as a clock shows them; "-" before a negative time.
QString TextCasu(qint64 ms);

// The inverse of TextCasu: "mm:ss:dd" or "-mm:ss:dd" (seconds 00..59); nothing otherwise.
std::optional<qint64> CasZTextu(const QString& text);
