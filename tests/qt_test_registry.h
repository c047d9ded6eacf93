// Qt Test runs one test object at a time; the ui module's test classes
// register here so that one executable runs them, all of them or the one
// named on the command line (ctest names each class).
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace grille::testing {

struct QtTestClass {
  std::string name;
  std::function<std::unique_ptr<QObject>()> make;
};

std::vector<QtTestClass>& QtTestClasses();

template <typename T>
bool RegisterQtTest(const char* name) {
  QtTestClasses().push_back({name, [] { return std::make_unique<T>(); }});
  return true;
}

}  // namespace grille::testing

#define GRILLE_QT_TEST(Class) \
  [[maybe_unused]] static const bool registered##Class = grille::testing::RegisterQtTest<Class>(#Class);
