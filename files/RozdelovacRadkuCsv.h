#pragma once

#include <QByteArrayView>

#include <string>
#include <string_view>
#include <vector>

// Splits the rows of a table into fields as PoleRadkuCsv reads them, each without the blanks
// around it. This runs for every row of a script: its state stays in registers and its
// buffers from row to row.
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
  char m_oddelovac;
  int m_mist;
  std::vector<std::string_view> m_hodnoty;
  std::vector<std::string> m_zasobniky;  // where quoted fields are taken apart
  std::string m_zasobnikNavic;
};
