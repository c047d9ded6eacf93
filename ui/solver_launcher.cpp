#include "ui/solver_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace grille::ui {

namespace {
constexpr char kZipSignature[] = {'P', 'K', '\x03', '\x04'};
constexpr int kStartTimeoutMs = 10000;
}  // namespace

std::optional<SolverCommand> SolverCommandFor(const QString& file) {
  const QFileInfo info(QDir::current(), file);
  if (!info.isFile()) return std::nullopt;
  QFile archive(info.absoluteFilePath());
  if (archive.open(QIODevice::ReadOnly) &&
      archive.read(sizeof kZipSignature) == QByteArray(kZipSignature, sizeof kZipSignature))
    return SolverCommand{"java", {"-jar", file}};
  if (info.isExecutable()) return SolverCommand{info.absoluteFilePath(), {}};
  return std::nullopt;
}

SolverLauncher::SolverLauncher(QObject* parent) : QObject(parent) {}

SolverLauncher::~SolverLauncher() = default;

bool SolverLauncher::RunAndWait() {
  const auto command = SolverCommandFor(kSolverFile);
  if (!command) return false;
  // Destroying a running QProcess kills it, and the solver must outlive a
  // tool that quits during the wait; so the process object is let go
  // unless it has ended.
  auto process = std::make_unique<QProcess>();
  process->setProgram(command->program);
  process->setArguments(command->arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start();
  if (!process->waitForStarted(kStartTimeoutMs)) return false;

  running_ = true;
  QEventLoop wait;
  connect(process.get(), &QProcess::finished, &wait, &QEventLoop::quit);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &wait, &QEventLoop::quit);
  if (process->state() != QProcess::NotRunning && !QCoreApplication::closingDown()) wait.exec();
  running_ = false;

  if (process->state() != QProcess::NotRunning) {
    process->disconnect();
    process.release();  // deliberately left running, see above
  }
  return true;
}

}  // namespace grille::ui
