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
            (QStringList{QStringLiteral("Program DVX09  (*.d09)  (*.d09)"),
                         QStringLiteral("Tabulka CSV (*.csv) (*.csv)")}));
  EXPECT_EQ(DefaultSuffix(FiltrProgramu), QStringLiteral("d09"));
  EXPECT_EQ(DefaultSuffix(FiltrProgramu, 1), QStringLiteral("csv"));
  EXPECT_EQ(DefaultSuffix(FiltrProgramu, 2), QString());
  // A name keeps its suffix only when it is one of the filter's, in any case.
  const struct {
    const char* path;
    int chosen;
    const char* saved;
  } jmena[] = {{"/a.b/ohnostroj", 1, "/a.b/ohnostroj.csv"},
               {"/a/ohnostroj.D09", 1, "/a/ohnostroj.D09"},
               {"/a/ohnostroj.Csv", 0, "/a/ohnostroj.Csv"},
               {"/a/Silvestr 31.12.2024", 1, "/a/Silvestr 31.12.2024.csv"},
               {"/a/jiny.txt", 0, "/a/jiny.txt.d09"},
               {"/a/ohnostroj.d09.bak", 0, "/a/ohnostroj.d09.bak.d09"}};
  for (const auto& j : jmena)
    EXPECT_EQ(WithFilterSuffix(QString::fromUtf8(j.path), FiltrProgramu, j.chosen),
              QString::fromUtf8(j.saved));
  EXPECT_EQ(WithFilterSuffix(QStringLiteral("/a/ohnostroj"), QStringLiteral("Vše|*.*"), 0),
            QStringLiteral("/a/ohnostroj"));
  const QString dva = QStringLiteral("Texty|*.txt;*.log|Vše|*.*");
  EXPECT_EQ(QtNameFilters(dva),
            (QStringList{QStringLiteral("Texty (*.txt *.log)"), QStringLiteral("Vše (*.*)")}));
  EXPECT_EQ(DefaultSuffix(dva), QStringLiteral("txt"));
  EXPECT_EQ(DefaultSuffix(QStringLiteral("Vše|*.*")), QString());
}

// Answers the next file dialog as an operator would: types `name` in `dir` and presses
// the accept button (or cancels when `name` is empty). Fails the test if Qt then asks
// its own overwrite question, and answers that with No so nothing hangs.
// `filter`, when given, is the filter the operator picks first; `filtersShown` receives
// the filters the dialog offered, the selected one first.
void odpovedet(const QString& dir, const QString& name, QString* directoryShown = nullptr,
               const QString& filter = {}, QStringList* filtersShown = nullptr) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no file dialog shown";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    if (directoryShown) *directoryShown = dialog->directory().absolutePath();
    if (filtersShown)
      *filtersShown = QStringList{dialog->selectedNameFilter()} + dialog->nameFilters();
    if (!filter.isEmpty()) dialog->selectNameFilter(filter);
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
            QDir(dir.path()).filePath(QStringLiteral("jiny.txt.d09")));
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

TEST(QtFileDialogsTest, BothFormatsOfferedAndTheChosenFilterGivesTheSuffix) {
  QTemporaryDir dir;
  // As Qt keeps them: blanks simplified; the chosen one as shown, without its patterns.
  const QString d09 = QStringLiteral("Program DVX09 (*.d09) (*.d09)");
  const QString csv = QStringLiteral("Tabulka CSV (*.csv) (*.csv)");
  const QString d09Shown = QStringLiteral("Program DVX09 (*.d09)");
  QtFileDialogs dialogs;
  QStringList shown;
  odpovedet(dir.path(), QStringLiteral("ohnostroj"), nullptr, csv, &shown);
  EXPECT_EQ(dialogs.save(QStringLiteral("Uložit program jako ..."), FiltrProgramu),
            QDir(dir.path()).filePath(QStringLiteral("ohnostroj.csv")));
  EXPECT_EQ(shown, (QStringList{d09Shown, d09, csv}));

  // Dots of the name's own are no suffix: the chosen filter's is added.
  odpovedet(dir.path(), QStringLiteral("Silvestr 31.12.2024"), nullptr, csv);
  EXPECT_EQ(dialogs.save(QStringLiteral("Uložit program jako ..."), FiltrProgramu),
            QDir(dir.path()).filePath(QStringLiteral("Silvestr 31.12.2024.csv")));

  // A name with one of the suffixes stays as typed, whichever filter is chosen.
  odpovedet(dir.path(), QStringLiteral("silvestr.CSV"));
  EXPECT_EQ(dialogs.save(QStringLiteral("Uložit program jako ..."), FiltrProgramu),
            QDir(dir.path()).filePath(QStringLiteral("silvestr.CSV")));

  const QString path = QDir(dir.path()).filePath(QStringLiteral("a.csv"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  shown.clear();
  odpovedet(dir.path(), QStringLiteral("a.csv"), nullptr, csv, &shown);
  EXPECT_EQ(dialogs.open(QStringLiteral("Vyberte program k načtení ..."), FiltrProgramu), path);
  EXPECT_EQ(shown, (QStringList{d09Shown, d09, csv}));
}

}  // namespace
