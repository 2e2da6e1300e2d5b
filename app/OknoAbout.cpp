#include "app/OknoAbout.h"

#include "app/Sokol.h"
#include "app/TitulkyAbout.h"
#include "state/Aplikace.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QRect twipy(int x, int y, int sirka, int vyska) {
  return QRect(TwipyNaPixely(x), TwipyNaPixely(y), TwipyNaPixely(sirka), TwipyNaPixely(vyska));
}

QFrame* ramecek(const char* nazev, const QRect& misto, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(nazev));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(misto);
  return frame;
}

}  // namespace

OknoAbout::OknoAbout(QWidget* owner) : QDialog(owner), m_horniOkraj(ZacatekTitulku) {
  setObjectName(QStringLiteral("OknoAbout"));
  setWindowTitle(QStringLiteral("O programu ..."));
  setFixedSize(TwipyNaPixely(7575), TwipyNaPixely(3465));

  QFrame* vnejsi = ramecek("RamecekVnejsi", twipy(120, 120, 5535, 3135), this);
  vnejsi->setFrameStyle(QFrame::Box | QFrame::Sunken);
  QFrame* vnitrni = ramecek("RamecekVnitrni", twipy(120, 240, 5295, 2775), vnejsi);
  m_ramecekVnitrni = vnitrni;
  // The credits are clipped inside the inner frame's border, so no line paints over it.
  m_vyrez = new QWidget(vnitrni);
  m_vyrez->setGeometry(vnitrni->contentsRect());

  m_textTitulky = new QLabel(m_vyrez);
  m_textTitulky->setObjectName(QStringLiteral("TextTitulky"));
  QFont pismo(QStringLiteral("MS Sans Serif"));
  pismo.setStyleHint(QFont::SansSerif);
  // 12 pt at the 96 dots per inch the layout's pixel sizes assume.
  pismo.setPixelSize(16);
  m_textTitulky->setFont(pismo);
  m_textTitulky->setTextFormat(Qt::PlainText);
  m_textTitulky->setWordWrap(true);
  m_textTitulky->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_textTitulky->setText(ZlomitRadky(TitulkySKrizky(VerzeHlavni, VerzeVedlejsi, VerzeRevize)));
  umistitTitulky();

  // Beside the frame, above the button.
  m_obrazekSokol = new QLabel(this);
  m_obrazekSokol->setObjectName(QStringLiteral("ObrazekSokol"));
  m_obrazekSokol->setGeometry(twipy(5880, 120, 1455, 2520));
  m_obrazekSokol->setPixmap(NakreslitSokola(m_obrazekSokol->size(), devicePixelRatioF()));

  m_tlacitkoOK = new QPushButton(QStringLiteral("OK"), this);
  m_tlacitkoOK->setObjectName(QStringLiteral("TlacitkoOK"));
  m_tlacitkoOK->setGeometry(twipy(5880, 2760, 1455, 495));
  m_tlacitkoOK->setDefault(true);
  connect(m_tlacitkoOK, &QPushButton::clicked, this, &QDialog::accept);

  m_casovacTitulku.setInterval(25);
  connect(&m_casovacTitulku, &QTimer::timeout, this, &OknoAbout::tik);
  m_casovacTitulku.start();
}

void OknoAbout::tik() {
  m_horniOkraj = PosunoutTitulky(m_horniOkraj);
  umistitTitulky();
}

void OknoAbout::umistitTitulky() {
  // The label's place is given relative to the inner frame; the clipping area inside it
  // starts at the frame's border.
  const QRect misto = twipy(0, m_horniOkraj, 5295, 14000).translated(-m_vyrez->pos());
  m_textTitulky->setGeometry(misto);
}

void OknoAbout::done(int vysledek) {
  // The timer runs only while the window shows.
  m_casovacTitulku.stop();
  QDialog::done(vysledek);
}
