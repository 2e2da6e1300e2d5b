#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A modal list of which the operator chooses one line, behind an interface so a test can
// choose.
class ListDialogs {
 public:
  virtual ~ListDialogs() = default;
  // Shows `items` under `label`, the first one selected. The index of the chosen line, or
  // nothing when the operator cancelled.
  virtual std::optional<int> choose(const QString& title, const QString& label,
                                    const QStringList& items) = 0;
};
