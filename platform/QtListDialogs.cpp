/*
 * Builds a modal dialog with the label, a single-selection list of the items and OK and Storno
 * buttons. When accepted, it answers with the list's current row.
 */
#include "platform/QtListDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<int> QtListDialogs::choose(const QString& title, const QString& label,
                                         const QStringList& items) {
  QDialog dialog(m_owner);
  dialog.setWindowTitle(title);
  // The layout, label, list and buttons are children of the dialog, so they are destroyed with it
  // when choose() returns.
  auto* rozvrzeni = new QVBoxLayout(&dialog);
  auto* napis = new QLabel(label, &dialog);
  napis->setWordWrap(true);
  rozvrzeni->addWidget(napis);
  auto* seznam = new QListWidget(&dialog);
  seznam->setObjectName(QStringLiteral("VolbaZeSeznamu"));
  seznam->addItems(items);
  seznam->setSelectionMode(QAbstractItemView::SingleSelection);
  // The first line is preselected, so pressing OK at once chooses index 0. An empty list has no
  // current row.
  if (!items.isEmpty()) seznam->setCurrentRow(0);
  rozvrzeni->addWidget(seznam);
  auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  tlacitka->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
  rozvrzeni->addWidget(tlacitka);
  QObject::connect(tlacitka, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(tlacitka, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Enter on the list and a double click choose the line, as OK does.
  QObject::connect(seznam, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  QObject::connect(seznam, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  seznam->setFocus();
  // The dialog is at least 420 by 260 pixels, and larger when its contents ask for more.
  dialog.resize(dialog.sizeHint().expandedTo(QSize(420, 260)));
  // An accepted dialog with no current row, as with an empty list, is answered as a cancel.
  if (dialog.exec() != QDialog::Accepted || seznam->currentRow() < 0) return std::nullopt;
  return seznam->currentRow();
}
