/*
 * Drives QtListDialogs::choose as an operator would. A zero-delay timer fires inside the dialog's
 * modal loop and finds the dialog, then checks its title, its items, that row 0 is current and
 * that the list has keyboard focus, before handing it to a per-test action. The tests check that
 * arrow keys with Enter, the OK button and a double click each return the row they pick, and that
 * Storno or Escape returns no choice.
 */
#include "platform/QtListDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList kPolozky{QStringLiteral("Modul 1: 3 odpaly"), QStringLiteral("Modul 2: 1 odpal"),
                           QStringLiteral("Modul 10-1: 24 odpalů")};

// Acts on the list dialog once it is shown, as the operator would.
std::optional<int> vybrat(const std::function<void(QDialog&, QListWidget&)>& operator_) {
  QtListDialogs dialogy;
  bool videno = false;
  // A zero timeout runs only once choose() has entered its modal loop, because choose() does not
  // return until the dialog closes.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no dialog shown";
      return;
    }
    auto* seznam = dialog->findChild<QListWidget*>();
    if (!seznam) {
      ADD_FAILURE() << "no list";
      dialog->reject();
      return;
    }
    // Set only after both dialog and list were found, so a missed dialog also fails the
    // EXPECT_TRUE after choose().
    videno = true;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vovidaridid DVX09 - výběr modulu"));
    QStringList polozky;
    for (int i = 0; i < seznam->count(); ++i) polozky.append(seznam->item(i)->text());
    EXPECT_EQ(polozky, kPolozky);
    EXPECT_EQ(seznam->currentRow(), 0);
    EXPECT_EQ(dialog->focusWidget(), seznam);  // where the keys go once the window is active
    operator_(*dialog, *seznam);
    // A dialog left open would keep choose() waiting forever; rejecting it ends the test with a
    // failure instead of a hang.
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      dialog->reject();
    }
  });
  const auto volba = dialogy.choose(QStringLiteral("Vovidaridid DVX09 - výběr modulu"),
                                    QStringLiteral("Vyberte modul:"), kPolozky);
  EXPECT_TRUE(videno);
  return volba;
}

QPushButton* tlacitko(QDialog& dialog, QDialogButtonBox::StandardButton ktere) {
  return dialog.findChild<QDialogButtonBox*>()->button(ktere);
}

TEST(QtListDialogsTest, KeysMoveTheChoiceAndEnterTakesIt) {
  // From row 0, Down, Down, Up leaves row 1, which Enter returns.
  EXPECT_EQ(vybrat([](QDialog&, QListWidget& seznam) {
              QTest::keyClick(&seznam, Qt::Key_Down);
              QTest::keyClick(&seznam, Qt::Key_Down);
              QTest::keyClick(&seznam, Qt::Key_Up);
              QTest::keyClick(&seznam, Qt::Key_Return);
            }),
            1);
}

TEST(QtListDialogsTest, OkTakesTheSelectedLine) {
  EXPECT_EQ(vybrat([](QDialog& dialog, QListWidget& seznam) {
              seznam.setCurrentRow(2);
              QPushButton* ok = tlacitko(dialog, QDialogButtonBox::Ok);
              EXPECT_EQ(ok->text(), QStringLiteral("OK"));
              ok->click();
            }),
            2);
}

TEST(QtListDialogsTest, DoubleClickTakesTheLine) {
  EXPECT_EQ(vybrat([](QDialog&, QListWidget& seznam) {
              const QRect radek = seznam.visualItemRect(seznam.item(2));
              // The single click makes row 2 current before the double click takes it.
              QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {}, radek.center());
              QTest::mouseDClick(seznam.viewport(), Qt::LeftButton, {}, radek.center());
            }),
            2);
}

TEST(QtListDialogsTest, StornoAndEscapeCancel) {
  EXPECT_EQ(vybrat([](QDialog& dialog, QListWidget& seznam) {
              // Row 1 is current, yet Storno still returns no choice.
              seznam.setCurrentRow(1);
              QPushButton* storno = tlacitko(dialog, QDialogButtonBox::Cancel);
              EXPECT_EQ(storno->text(), QStringLiteral("Storno"));
              storno->click();
            }),
            std::nullopt);
  EXPECT_EQ(vybrat([](QDialog&, QListWidget& seznam) { QTest::keyClick(&seznam, Qt::Key_Escape); }),
            std::nullopt);
}

}  // namespace
