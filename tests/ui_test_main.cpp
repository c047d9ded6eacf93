// Runs the registered Qt test classes: `ui_test` runs all, `ui_test Class
// [qtest options]` one of them.
#include <QApplication>
#include <QTest>
#include <cstring>

#include "qt_test_registry.h"

namespace grille::testing {
// Keeps the registered Qt test classes in a function-local list and runs them under one
// QApplication. Each class gets a fresh object from its make(), which QTest::qExec runs with the
// shared qtest options. The exit code is 0 when every test passes, 1 on failures and 2 for an
// unknown class name.
std::vector<QtTestClass>& QtTestClasses() {
  static std::vector<QtTestClass> classes;
  return classes;
}
}  // namespace grille::testing

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // A first argument that does not start with '-' names the one class to run, and it is dropped
  // from the qtest options.
  const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
  std::vector<char*> args{argv[0]};
  for (int i = only ? 2 : 1; i < argc; ++i) args.push_back(argv[i]);
  int failures = 0;
  bool found = false;
  for (const auto& test : grille::testing::QtTestClasses()) {
    if (only && test.name != only) continue;
    found = true;
    auto object = test.make();
    failures += QTest::qExec(object.get(), static_cast<int>(args.size()), args.data());
  }
  if (!found) {
    std::fprintf(stderr, "ui_test: no test class named %s\n", only);
    return 2;
  }
  return failures == 0 ? 0 : 1;
}
