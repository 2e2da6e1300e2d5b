/*
 * Turns a failed port open into text for the operator. VysvetleniChybyPortu asks the port why its
 * last open failed, first whether access was denied and then whether the device was busy, and
 * builds one explaining line. OznamitChybuPortu shows the general failure with the configured port
 * number in an exclamation box and appends that line when there is one.
 */
#include "device/ChybaPortu.h"

#include "platform/MessageBoxes.h"
#include "state/Aplikace.h"

QString TextOdeprenehoPristupu(const PortAccessDenied& odepreno) {
  const QString zarizeni = QStringLiteral("Přístup k zařízení ") + VUvozovkach(odepreno.device);
  // Without groupMayUse, joining the group would not help, so the text sends the user to the
  // administrator instead.
  if (!odepreno.groupMayUse)
    return zarizeni + QStringLiteral(" byl odepřen a členství v jeho skupině ") +
           VUvozovkach(odepreno.group) +
           QStringLiteral(
               " nepomůže - správce počítače musí změnit oprávnění zařízení (pravidlem udev) !");
  // On Linux a serial device belongs to a group (normally "dialout") and only its members
  // may open it; membership counts from the next login.
  return zarizeni + QStringLiteral(" byl odepřen - uživatel musí být členem skupiny ") +
         VUvozovkach(odepreno.group) +
         QStringLiteral(
             ", které zařízení patří, a po přidání do skupiny se musí odhlásit a "
             "znovu přihlásit !");
}

QString TextObsazenehoPortu(const PortBusy& obsazeno) {
  // An unknown holder leaves out the parentheses, giving "jiný program" alone.
  const QString kdo = obsazeno.holder.isEmpty()
                          ? QStringLiteral("jiný program")
                          : QStringLiteral("jiný program (") + obsazeno.holder + QLatin1Char(')');
  return QStringLiteral("Zařízení ") + VUvozovkach(obsazeno.device) +
         QStringLiteral(" právě používá ") + kdo +
         QStringLiteral(" - ukončete ho nebo v něm port zavřete a zkuste to znovu !");
}

std::optional<QString> VysvetleniChybyPortu(const SerialPort& port) {
  // Access denial is checked before busy, so when the port reports both, only the access text is
  // given.
  if (const std::optional<PortAccessDenied> odepreno = port.accessDenied())
    return TextOdeprenehoPristupu(*odepreno);
  if (const std::optional<PortBusy> obsazeno = port.busy()) return TextObsazenehoPortu(*obsazeno);
  return std::nullopt;
}

void OznamitChybuPortu(MessageBoxes& zpravy, const Konfigurace& konfigurace,
                       const std::optional<QString>& vysvetleni) {
  QString text = QStringLiteral("Při inicializaci sériového portu COM") +
                 konfigurace[Polozka::Port].current +
                 QStringLiteral(" došlo k chybě. Vyberte prosím v konfiguraci jiný port !");
  if (vysvetleni) text += QLatin1Char('\r') + *vysvetleni;
  zpravy.exclamation(text, TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")));
}
