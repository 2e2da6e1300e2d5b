#pragma once

#include <QString>

#include <optional>

// The open and save dialogs, behind an interface so a test can choose the path. A filter
// is written as description and pattern pairs joined by "|":
// "Program DVX09  (*.d09) |*.d09".
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen file, or nothing when the operator cancelled or the dialog failed.
  virtual std::optional<QString> open(const QString& title, const QString& filter) = 0;
  // As open; a name that does not end in an extension of the filter gets the one of the
  // filter chosen ("Silvestr 31.12.2024" under *.d09 becomes "Silvestr 31.12.2024.d09").
  // Never asks about replacing an existing file: the caller asks its own question.
  virtual std::optional<QString> save(const QString& title, const QString& filter) = 0;
};
