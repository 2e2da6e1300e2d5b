#include "app/HlavniOkno.h"
#include "editor/Editor.h"

#include <QRadioButton>
#include <QScopedValueRollback>

namespace {
const QString kNapovedaDleCasu =
    QStringLiteral("Odpaly byly setříděny dle času jednotlivých odpalů ...");
const QString kNapovedaDleCisel = QStringLiteral("Odpaly byly setříděny dle jejich čísel ...");
const QString kRezimDleCisel = QStringLiteral("1");
const QString kRezimDleCasu = QStringLiteral("2");
}  // namespace

void HlavniOkno::pripojitVolbyTrideni() {
  // Every selection, by mouse, keyboard or the program, comes as a click.
  for (QRadioButton* volba : {m_volbaCas, m_volbaCisloOdpalu})
    connect(volba, &QRadioButton::clicked, this, [this, volba] { kliknutiNaVolbuTrideni(volba); });
}

QRadioButton* HlavniOkno::volbaUlozenehoTrideni() const {
  return m_modul.konfigurace[Polozka::Trideni].current == kRezimDleCisel ? m_volbaCisloOdpalu
                                                                         : m_volbaCas;
}

void HlavniOkno::vybratUlozeneTrideni() {
  // Exactly as if the operator chose it: the mode is stored, the table sorted and the
  // option's hint shown (start-up replaces the hint afterwards).
  volbaUlozenehoTrideni()->click();
}

void HlavniOkno::kliknutiNaVolbuTrideni(QRadioButton* volba) {
  // The program's own re-selection below raises a click too; it must do nothing.
  if (m_stav.PotlacitTrideni) return;
  if (m_stav.editing()) {
    if (m_editor->PotvrditZahozeniZmen() == 0) {
      // The operator stays in editing: the buttons show the mode that still holds.
      QScopedValueRollback<bool> potlacit(m_stav.PotlacitTrideni, true);
      volbaUlozenehoTrideni()->click();
      return;
    }
    // The sort and the hint follow below, so only the edit itself ends here.
    m_editor->opustitPozici();
  }
  const bool dleCasu = volba == m_volbaCas;
  m_modul.konfigurace[Polozka::Trideni].current = dleCasu ? kRezimDleCasu : kRezimDleCisel;
  SetriditAPrekreslit();
  nastavitNapovedu(dleCasu ? kNapovedaDleCasu : kNapovedaDleCisel);
}
