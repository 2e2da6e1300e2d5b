#include "files/FormatProgramu.h"
#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(QtFileDialogsTest, FilterBecomesQtsNameFiltersAndSuffix) {
  EXPECT_EQ(QtNameFilters(FiltrProgramu),
            QStringList{QStringLiteral("Program DVX09  (*.d09)  (*.d09)")});
  EXPECT_EQ(DefaultSuffix(FiltrProgramu), QStringLiteral("d09"));
  const QString dva = QStringLiteral("Texty|*.txt;*.log|Vše|*.*");
  EXPECT_EQ(QtNameFilters(dva),
            (QStringList{QStringLiteral("Texty (*.txt *.log)"), QStringLiteral("Vše (*.*)")}));
  EXPECT_EQ(DefaultSuffix(dva), QStringLiteral("txt"));
  EXPECT_EQ(DefaultSuffix(QStringLiteral("Vše|*.*")), QString());
}

// Answers the next file dialog as an operator would: types `name` in `dir` and presses
// the accept button (or cancels when `name` is empty). Fails the test if Qt then asks
// its own overwrite question, and answers that with No so nothing hangs.
void odpovedet(const QString& dir, const QString& name, QString* directoryShown = nullptr) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no file dialog shown";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    if (directoryShown) *directoryShown = dialog->directory().absolutePath();
    if (name.isEmpty()) {
      dialog->reject();
      return;
    }
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "the dialog asked its own question: " << box->text().toStdString();
        box->reject();
      }
    });
    dialog->setDirectory(dir);
    dialog->selectFile(name);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name first
    if (dialog->isVisible()) dialog->reject();
  });
}

TEST(QtFileDialogsTest, SaveAppendsTheExtensionAndLeavesTheOverwriteQuestionToTheCaller) {
  QTemporaryDir dir;
  {
    QFile existing(QDir(dir.path()).filePath(QStringLiteral("ohnostroj.d09")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }
  QtFileDialogs dialogs;
  odpovedet(dir.path(), QStringLiteral("ohnostroj"));
  EXPECT_EQ(dialogs.save(QStringLiteral("Uložit program jako ..."), FiltrProgramu),
            QDir(dir.path()).filePath(QStringLiteral("ohnostroj.d09")));

  odpovedet(dir.path(), QStringLiteral("jiny.txt"));
  EXPECT_EQ(dialogs.save(QStringLiteral("Uložit program jako ..."), FiltrProgramu),
            QDir(dir.path()).filePath(QStringLiteral("jiny.txt")));
}

TEST(QtFileDialogsTest, OpenReturnsTheChosenFileOrNothingAndRemembersTheFolder) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("a.d09"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QtFileDialogs dialogs;
  odpovedet(dir.path(), QStringLiteral("a.d09"));
  EXPECT_EQ(dialogs.open(QStringLiteral("Vyberte program k načtení ..."), FiltrProgramu), path);

  QString shown;
  odpovedet(dir.path(), QString(), &shown);
  EXPECT_EQ(dialogs.open(QStringLiteral("Vyberte program k načtení ..."), FiltrProgramu),
            std::nullopt);
  EXPECT_EQ(shown, QDir(dir.path()).absolutePath());
}

}  // namespace
