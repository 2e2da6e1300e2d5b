#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters.append(parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')'));
  }
  return filters;
}

QString DefaultSuffix(const QString& filter, int index) {
  const QString first = filter.section(QLatin1Char('|'), 2 * index + 1, 2 * index + 1)
                            .section(QLatin1Char(';'), 0, 0);
  const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return {};
  const QString suffix = first.mid(dot + 1).trimmed();
  return suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ? QString()
                                                                                : suffix;
}

QString WithFilterSuffix(const QString& path, const QString& filter, int chosen) {
  const QString suffix = DefaultSuffix(filter, chosen);
  if (suffix.isEmpty()) return path;
  const QString name = QFileInfo(path).fileName();
  const qsizetype pairs = (filter.count(QLatin1Char('|')) + 1) / 2;
  for (int i = 0; i < pairs; ++i) {
    const QString known = DefaultSuffix(filter, i);
    if (!known.isEmpty() && name.endsWith(QLatin1Char('.') + known, Qt::CaseInsensitive))
      return path;
  }
  return path + QLatin1Char('.') + suffix;
}

std::optional<QString> QtFileDialogs::open(const QString& title, const QString& filter) {
  return run(false, title, filter);
}

std::optional<QString> QtFileDialogs::save(const QString& title, const QString& filter) {
  return run(true, title, filter);
}

std::optional<QString> QtFileDialogs::run(bool saving, const QString& title,
                                          const QString& filter) {
  QFileDialog dialog(m_owner ? m_owner : QApplication::activeWindow(), title, m_directory);
  // The list shows each description as written, without Qt repeating the patterns.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(QtNameFilters(filter));
  // The chosen filter gives a name typed without an extension its extension, and so
  // decides the format the file is saved in. Qt reports the chosen filter as it shows it:
  // blanks simplified, and without its patterns.
  const auto chosenFilter = [&] {
    const QString chosen = dialog.selectedNameFilter();
    const QStringList shown = dialog.nameFilters();
    for (qsizetype i = 0; i < shown.size(); ++i)
      if (chosen == shown[i] || chosen == shown[i].left(shown[i].lastIndexOf(QLatin1String(" ("))))
        return static_cast<int>(i);
    return 0;
  };
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  m_directory = QFileInfo(files.first()).absolutePath();
  // Added here rather than by the dialog, which would keep the suffix of the filter shown
  // first when another is chosen without a click.
  return saving ? WithFilterSuffix(files.first(), filter, chosenFilter()) : files.first();
}
