#include "calc/CheckReuse.h"

#include "platform/TestHooks.h"

namespace qev {

namespace detail {
unsigned reuseScope = 0;
}

namespace {
struct Scopes {
  int open = 0;
  unsigned number = 0;  // of the outermost scope opened last
};
Scopes& scopes() {
  static Scopes s;
  return s;
}
}  // namespace

CheckReuse::CheckReuse() {
  Scopes& s = scopes();
  if (s.open++ > 0) return;
  if (++s.number == 0) s.number = 1;  // 0 stands for no scope
  detail::reuseScope = testHooks().freshChecks ? 0 : s.number;
}

CheckReuse::~CheckReuse() {
  if (--scopes().open == 0) detail::reuseScope = 0;
}

}  // namespace qev
