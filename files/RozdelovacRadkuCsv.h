#pragma once

#include <QByteArrayView>

#include <string>
#include <string_view>
#include <vector>

// Splits the rows of a table into fields as PoleRadkuCsv reads them, each without the blanks
// around it. This runs for every row of a script. A row of 16 to 64 bytes whose fields have
// no blanks around them and quotes only around a whole field, as exports write them, is
// split from the positions of its delimiters, quotes and blanks found at once; any other
// row field by field, as the field reader reads it.
class RozdelovacRadkuCsv {
 public:
  struct Radek {
    int pocet = 0;              // the fields of the line
    int posledniNeprazdne = 0;  // the last field past `mist` with text, from 1; 0 for none
    bool otevrena = false;      // the last field's quote is not closed in the line
  };

  // The first `mist` fields of a row are kept.
  RozdelovacRadkuCsv(char oddelovac, int mist);

  // Splits `radek`. Its first `mist` fields are then `pole(i)`, views of the line or of the
  // splitter (a quoted field with a doubled quote), valid until the next row; those the line
  // lacks are empty. The others are only looked at.
  Radek rozdelit(QByteArrayView radek);
  std::string_view pole(int i) const { return m_hodnoty[static_cast<size_t>(i)]; }

 private:
  // The row split at once, or false when it is not such a row.
  bool rozdelitNaraz(QByteArrayView radek, Radek& vysledek);
  Radek rozdelitPoPolich(QByteArrayView radek);

  char m_oddelovac;
  int m_mist;
  std::vector<std::string_view> m_hodnoty;
  std::vector<std::string> m_zasobniky;  // where quoted fields are taken apart
  std::string m_zasobnikNavic;
  bool m_naraz;  // the delimiter is not a blank or a quote, which rows split at once need
};
