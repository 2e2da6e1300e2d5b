#pragma once

#include "platform/FileDialogs.h"

#include <QStringList>

class QWidget;

// The file dialogs through QFileDialog, modal over `owner`. Each dialog opens in the
// folder the previous one chose.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
  void setOwner(QWidget* owner) { m_owner = owner; }
  std::optional<QString> open(const QString& title, const QString& filter) override;
  std::optional<QString> save(const QString& title, const QString& filter) override;

 private:
  std::optional<QString> run(bool saving, const QString& title, const QString& filter);

  QWidget* m_owner;
  QString m_directory;
};

// "Program DVX09  (*.d09) |*.d09" as Qt's name filters: {"Program DVX09  (*.d09)  (*.d09)"}.
// Several patterns of one pair, separated by ";", become one space-separated list.
QStringList QtNameFilters(const QString& filter);

// The extension of the first pattern of the filter's pair `index` ("d09" for pair 0 of
// "Program DVX09  (*.d09) |*.d09"), or empty when it has none.
QString DefaultSuffix(const QString& filter, int index = 0);

// `path` with the extension of the filter's pair `chosen` added, unless its name already ends
// in the extension of one of the filter's pairs, in any case. A name may hold dots of its
// own ("Silvestr 31.12.2024"): only the filter's extensions name a format.
QString WithFilterSuffix(const QString& path, const QString& filter, int chosen);
