// Starts the external solver "zelm.jar" from the working folder and waits
// for it without blocking the window.
//
// No shell is involved and arguments travel as a list: a Java archive (the
// file starts with the ZIP signature) runs as `java -jar zelm.jar`, a file
// with its execute bit runs directly, anything else cannot be started. The
// solver inherits the working folder, where it finds out.txt. The wait is a
// nested event loop that ends when the process ends or when the application
// quits; the window handles its events meanwhile.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QProcess;

namespace grille::ui {

inline constexpr const char* kSolverFile = "zelm.jar";

struct SolverCommand {
  QString program;
  QStringList arguments;
};

// How the file in the working folder is to be started, or nothing when it
// is missing or neither a Java archive nor executable.
std::optional<SolverCommand> SolverCommandFor(const QString& file);

class SolverLauncher : public QObject {
  Q_OBJECT

 public:
  explicit SolverLauncher(QObject* parent = nullptr);
  ~SolverLauncher() override;

  // Starts the solver and returns once it has ended or the application is
  // quitting; false when it could not be started at all.
  bool RunAndWait();

  bool running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace grille::ui
